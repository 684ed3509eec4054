/*
 * Loops a hand between two board cells until the board reports a drag, then gives the screens
 * below their input back, tells its listeners and closes. SetupHexDrag turns the cells into world
 * points and subscribes to the board, and StartHandAnimation builds the endless sequence from
 * those points. OnDestroy undoes the subscription, the sequence and the input lock for a window
 * that goes without a drag.
 */
#include "game/onboarding/tutorial/DragDropTutorialWindow.h"

#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/board/Board.h"
#include "game/onboarding/tutorial/TutorialBoardPoints.h"

namespace game {
void DragDropTutorialWindow::Awake() {
    Window::Awake();
    if (engine::GameObject* hand = tutorialHandParent.get()) hand->SetActive(false);
    tutorial_points::SetDefaultInput(false);
}

void DragDropTutorialWindow::OnDestroy() {
    Unsubscribe();
    _handLoop.Kill();
    tutorial_points::SetDefaultInput(true);
    Window::OnDestroy();
}

// Can be called again at no cost: the flag makes later calls return, and the reference covers a
// board that went first.
void DragDropTutorialWindow::Unsubscribe() {
    if (!_subscribed) return;
    if (Board* board = _board.get()) board->OnElementDragged.Remove(_draggedHandle);
    _subscribed = false;
}

void DragDropTutorialWindow::SetupHexDrag(glm::ivec2 startPosition, glm::ivec2 endPosition) {
    Board* board = tutorial_points::CurrentBoard();
    if (!board) return;
    // A second setup replaces the first; otherwise one drag would be reported twice.
    Unsubscribe();
    _board = engine::Ref<Board>(board);
    _draggedHandle =
        board->OnElementDragged.Add([this](CellElement* element) { OnElementDragged(element); });
    _subscribed = true;
    _dragStartPosition = tutorial_points::GridPoint(*board, startPosition);
    _dragEndPosition = tutorial_points::GridPoint(*board, endPosition);
    StartHandAnimation();
}

void DragDropTutorialWindow::StartHandAnimation() {
    engine::GameObject* hand = tutorialHandParent.get();
    if (!hand) return;
    // The screen points are computed once here, so the loop does not follow a camera that moves
    // later.
    const glm::vec2 from = tutorial_points::ToScreen(_dragStartPosition);
    const glm::vec2 to = tutorial_points::ToScreen(_dragEndPosition);
    engine::Transform& t = hand->transform();
    engine::Ref<engine::Animator> animator(hand->GetComponentInChildren<engine::Animator>(true));
    t.SetPosition({from.x, from.y, 0.0f});
    hand->SetActive(true);
    // A loop from an earlier setup would go on moving the same hand.
    _handLoop.Kill();
    // Each loop: the press on the start cell (the animator from its first state), the glide to
    // the end cell, a rest there; then back to the start. Game time: the hand stands still while
    // the game is paused.
    _handLoop = engine::Tweens::Sequence()
                    .AppendCallback([&t, from, animator] {
                        // One loop takes 0.5 + 1.5 + 0.5 = 2.5 seconds, and this jump brings the
                        // hand back from the end cell.
                        t.SetPosition({from.x, from.y, 0.0f});
                        if (engine::Animator* a = animator.get()) {
                            a->SetEnabled(true);
                            auto controller = a->controller();
                            // Giving the animator its own controller again rewinds it, so the
                            // press plays in each loop and not just in the first.
                            a->SetController(std::move(controller));
                        }
                    })
                    .AppendInterval(kPressTime)
                    .AppendCallback([animator] {
                        if (engine::Animator* a = animator.get()) a->SetEnabled(false);
                    })
                    .Append(engine::DOMove(t, {to.x, to.y, 0.0f}, kMoveTime))
                    .AppendInterval(kRestTime)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetTarget(gameObject());
}

// The element is not looked at: whichever drag the board reports ends the lesson.
void DragDropTutorialWindow::OnElementDragged(CellElement*) {
    // Comes first, so a further drag during the closing does not invoke OnDragEnded again.
    Unsubscribe();
    tutorial_points::SetDefaultInput(true);
    OnDragEnded.Invoke();
    Close();
}

}  // namespace game
