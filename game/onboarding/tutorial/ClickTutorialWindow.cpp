/*
 * Puts a hand and a button over one board cell; a tap on the button runs the stored callback,
 * closes the window and repeats the tap on the board. Input of the screens below is off from Awake
 * until that tap or OnDestroy, whichever comes first.
 */
#include "game/onboarding/tutorial/ClickTutorialWindow.h"

#include "engine/input/InputSystem.h"
#include "game/board/Board.h"
#include "game/core/Service.h"
#include "game/onboarding/tutorial/TutorialBoardPoints.h"

namespace game {
namespace {

// A touch wins over the mouse, and with no input system the point is the origin.
glm::vec2 PointerPosition() {
    const engine::InputSystem* input = engine::InputSystem::Find();
    if (!input) return glm::vec2(0.0f);
    if (!input->touches().empty()) return input->touches().front().position;
    return input->mousePosition();
}

}  // namespace

void ClickTutorialWindow::Awake() {
    Window::Awake();
    if (engine::GameObject* hand = tutorialHandParent.get()) hand->SetActive(false);
    tutorial_points::SetDefaultInput(false);
    if (engine::Button* b = clickButton.get()) b->onClick.AddListener([this] { OnClick(); }, this);
}

void ClickTutorialWindow::OnDestroy() {
    if (engine::Button* b = clickButton.get()) b->onClick.RemoveOwner(this);
    // Never leave the screens below without input, however this pop-up went.
    tutorial_points::SetDefaultInput(true);
    Window::OnDestroy();
}

void ClickTutorialWindow::SetupHexClick(glm::ivec2 clickPosition, std::function<void()> callback) {
    // Stored before the board check, so without a board a tap still runs the callback although the
    // hand stays hidden.
    _onClickCallback = std::move(callback);
    Board* board = tutorial_points::CurrentBoard();
    if (!board) return;
    _clickPosition = tutorial_points::GridPoint(*board, clickPosition);
    const glm::vec2 screen = tutorial_points::ToScreen(_clickPosition);
    if (engine::GameObject* hand = tutorialHandParent.get()) {
        hand->transform().SetPosition({screen.x, screen.y, 0.0f});
        hand->SetActive(true);
    }
    if (engine::Button* b = clickButton.get())
        b->transform().SetPosition({screen.x, screen.y, 0.0f});
}

void ClickTutorialWindow::OnClick() {
    // Read first, so the board gets the position of this tap whatever the callback does.
    const glm::vec2 pointer = PointerPosition();
    // Moved out and cleared before the call, so a second tap cannot run it again.
    auto callback = std::move(_onClickCallback);
    _onClickCallback = nullptr;
    if (callback) callback();
    tutorial_points::SetDefaultInput(true);
    Close();
    // The overlay took this tap; the board gets the same one.
    if (Board* board = tutorial_points::CurrentBoard())
        board->SimulateClick({pointer.x, pointer.y, 0.0f});
}

}  // namespace game
