/*
 * Starts the game from the start button and writes the current level number when the window opens,
 * so the text follows the player's progress.
 */
#include "game/screens/MenuWindow.h"

#include <fmt/format.h>

#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"

namespace game {

void MenuWindow::Awake() {
    Window::Awake();
    // The lambda captures nothing; `this` is only the owner that OnDestroy removes by.
    if (engine::Button* b = startButton.get())
        b->onClick.AddListener([] { Service::GameFlow().StartGame(); }, this);
}

void MenuWindow::OnDestroy() {
    if (engine::Button* b = startButton.get()) b->onClick.RemoveOwner(this);
    Window::OnDestroy();
}

void MenuWindow::OnWindowOpened() {
    if (engine::Text* t = levelText.get())
        t->SetText(fmt::format("Level {0}", Service::Level().CurrentLevelNo()));
}

}  // namespace game
