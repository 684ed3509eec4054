/*
 * Declares the record that accompanies a pointer from press to release, and one small interface
 * per kind of event. Components derive from the interfaces they want and are found by that type.
 * Handlers get the record by reference, so they see the pointer's current state and can change it.
 */
#pragma once
// Pointer events and the interfaces UI components implement to receive them. The event system sends
// each to the first object at or above the hit object that has an enabled handler for it.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = -1;  // -1 the left mouse button, else the finger id
    glm::vec2 position{0.0f};
    // Movement since the last recorded position; a press resets it to zero.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    int button = 0;
    int clickCount = 0;
    bool dragging = false;
    // Set by a press and cleared when a drag begins, so a drag does not end as a click.
    bool eligibleForClick = false;
    RaycastResult pointerCurrentRaycast;
    // Stays as it was at the press, while the current raycast is taken again on release.
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    // The object with the down handler, or failing that the click handler; nulled when another
    // object takes the drag.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    glm::vec2 scrollDelta{0.0f};
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
// Also called early when another object's drag takes over the press, and for cancelled touches.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Called at the press, before it is known whether a drag will follow.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Goes to what lies under the release point, before the dragged object gets its end call.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
