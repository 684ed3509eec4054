/*
 * Closes the window when continue is clicked; OnDestroy takes back the listener that Awake added,
 * by its owner.
 */
#include "game/screens/LevelFailedWindow.h"

namespace game {

void LevelFailedWindow::Awake() {
    Window::Awake();
    if (engine::Button* b = _continueButton.get())
        b->onClick.AddListener([this] { Close(); }, this);
}

void LevelFailedWindow::OnDestroy() {
    if (engine::Button* b = _continueButton.get()) b->onClick.RemoveOwner(this);
    Window::OnDestroy();
}

}  // namespace game
