/*
 * Ties the continue button to closing the window and settles which of the two buttons is on
 * screen. Awake adds the click listener with the window as owner, and OnDestroy removes it by that
 * owner before the base class cleans up.
 */
#include "game/screens/LevelCompletedWindow.h"

#include "engine/core/GameObject.h"
#include "game/screens/LevelCompletedRewards.h"
#include "game/screens/MultiplierRoulette.h"

namespace game {

void LevelCompletedWindow::Awake() {
    Window::Awake();
    if (engine::Button* b = _continueButton.get())
        b->onClick.AddListener([this] { OnContinue(); }, this);
}

void LevelCompletedWindow::OnDestroy() {
    if (engine::Button* b = _continueButton.get()) b->onClick.RemoveOwner(this);
    _continueButtonShowSequence.Kill();
    Window::OnDestroy();
}

void LevelCompletedWindow::OnWindowOpened() {
    // Nothing can pay for a multiplied reward here, so the way out is always the continue button.
    if (engine::Button* m = _multiplyRewardButton.get()) m->gameObject().SetActive(false);
    // The template puts both buttons on the same spot, so only one of them may be active.
    if (engine::Button* c = _continueButton.get()) c->gameObject().SetActive(true);
}

void LevelCompletedWindow::OnRewardedVideoSuccess() {
    if (LevelCompletedRewards* rewards = _levelCompletedRewards.get())
        rewards->MultiplyRewards(_savedMultiplier);
}

}  // namespace game
