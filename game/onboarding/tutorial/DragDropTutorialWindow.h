#pragma once
// Shows a hand moving from one board cell to another, over and over, until the player has dragged
// an element on the board. Which drags the board allows meanwhile is the tutorial's forced drag.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/ui/Window.h"

namespace game {

class Board;
class CellElement;
class TutorialDataConfig;

class DragDropTutorialWindow : public Window {
public:
    // One loop of the hand: press on the start cell, glide, rest on the end cell (seconds).
    static constexpr float kPressTime = 0.5f;
    static constexpr float kMoveTime = 1.5f;
    static constexpr float kRestTime = 0.5f;

    DragDropTutorialWindow() { destroyOnClose = true; }

    engine::Event<> OnDragEnded;
    std::shared_ptr<TutorialDataConfig> firstDragDropTutorialConfig;  // read by nothing
    std::shared_ptr<TutorialDataConfig> secondDragDropTutorialConfig;
    engine::Ref<engine::GameObject> tutorialHandParent;

    void SetupHexDrag(glm::ivec2 startPosition, glm::ivec2 endPosition);
    const glm::vec3& DragStartPosition() const { return _dragStartPosition; }
    const glm::vec3& DragEndPosition() const { return _dragEndPosition; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnElementDragged(CellElement* element);
    void StartHandAnimation();
    void Unsubscribe();

    glm::vec3 _dragStartPosition{0.0f};
    glm::vec3 _dragEndPosition{0.0f};
    engine::Ref<Board> _board;
    engine::EventHandle _draggedHandle{};
    bool _subscribed = false;
    engine::Sequence _handLoop;
};

}  // namespace game
