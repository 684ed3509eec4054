/*
 * Turns the state of touches or mouse into event calls on UI components. Process runs once per
 * frame at most, updates a Pointer record for each finger or for the mouse, and passes it through
 * Press, Move and Release, with Hover for the mouse only. Press stores the targets it finds in the
 * record, and the later steps work from those, so a release is matched with what was pressed.
 * Enabled systems share one list, whose first active entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {
// A function-local static is built on first use, so the list is ready whatever the order of static
// initialisation.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

template <typename T>
GameObject* HandlerObject(GameObject* go) {
    T* h = FindEventHandler<T>(go);
    // The interfaces do not derive from Component, so this cast crosses over to the other base of
    // the same object. Every handler must therefore be implemented by a Component.
    return h ? &dynamic_cast<Component*>(h)->gameObject() : nullptr;
}

template <typename T, typename Fn>
void Send(GameObject* go, Fn&& fn) {
    if (T* h = FindEventHandler<T>(go)) fn(*h);
}
}  // namespace

EventSystem* EventSystem::current() {
    // Systems are listed in the order they were enabled, so the earliest one still active wins.
    for (EventSystem* e : Systems())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::OnEnable() {
    UiSystem::Current();
    Systems().push_back(this);
}

void EventSystem::OnDisable() { std::erase(Systems(), this); }

void EventSystem::Update() { Process(); }

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 p) const {
    const UiSystem* ui = UiSystem::Find();
    return ui ? ui->RaycastAll(p) : std::vector<RaycastResult>{};
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    glm::vec2 pos{0.0f};
    bool found = false;
    // Ids from 0 up are fingers, negative ones the mouse. A finger that is not among the current
    // touches is over nothing.
    if (pointerId >= 0) {
        if (const InputSystem* in = InputSystem::Find())
            for (const Touch& t : in->touches())
                if (t.fingerId == pointerId) {
                    pos = t.position;
                    found = true;
                }
        if (!found) return false;
    } else if (const InputSystem* in = InputSystem::Find()) {
        pos = in->mousePosition();
    }
    return !RaycastAll(pos).empty();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    // The old object hears OnDeselect while selected_ still names it; the new one hears OnSelect
    // when selected_ already names it.
    if (GameObject* old = selected_.get())
        Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    selected_ = go;
    if (go) Send<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    // Reusing the record by id is what carries a press or drag over from one frame to the next.
    for (auto& p : pointers_)
        if (p.data.pointerId == id) return p;
    pointers_.push_back({});
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    d.pressPosition = d.position;
    // A new finger's record starts at (0, 0), so a touch at (300, 400) would otherwise count as a
    // move of that size.
    d.delta = {0, 0};
    d.dragging = false;
    d.eligibleForClick = true;
    const auto hits = RaycastAll(d.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* go = d.pointerCurrentRaycast.gameObject.get();

    GameObject* downTarget = HandlerObject<IPointerDownHandler>(go);
    GameObject* clickTarget = HandlerObject<IPointerClickHandler>(go);
    // Pressing anything but the selected object drops the selection (an input field ends its edit).
    if (selected_ && selected_.get() != (downTarget ? downTarget : clickTarget))
        SetSelectedGameObject(nullptr);
    // The press and drag targets are stored after this call, so a down handler cannot read them
    // from the record yet.
    Send<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    d.pointerPress = downTarget ? downTarget : clickTarget;
    // Kept apart from pointerPress, which may name a different object that only handles the down
    // event.
    p.clickTarget = clickTarget;
    d.clickCount = 1;
    d.pointerDrag = HandlerObject<IDragHandler>(go);
    if (GameObject* drag = d.pointerDrag.get())
        Send<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    p.pressed = true;
}

void EventSystem::Move(Pointer& p) {
    PointerEventData& d = p.data;
    if (!p.pressed) return;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    // The distance is measured from the press, not per frame: with a threshold of 10, ending up
    // (6, 8) away is exactly 10 and starts the drag.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= pixelDragThreshold) {
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        d.dragging = true;
        // A drag taken by someone else (a scroll view under a button) cancels the press.
        if (GameObject* press = d.pointerPress.get(); press && press != d.pointerDrag.get()) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
        }
        d.eligibleForClick = false;
    }
    // Not an else branch: the frame that crosses the threshold also sends the first OnDrag. The
    // target is read again because the handlers above may have changed it.
    if (d.dragging && d.delta != glm::vec2(0.0f))
        if (GameObject* dg = d.pointerDrag.get())
            Send<IDragHandler>(dg, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Ends a press in a fixed order: up, click, drop, end of drag, then the targets are cleared. A
// cancelled release still sends the up and end-drag calls, so handlers can leave their pressed or
// dragging state, but no click or drop.
void EventSystem::Release(Pointer& p, bool cancelled) {
    PointerEventData& d = p.data;
    if (!p.pressed) return;
    // Cleared before the handlers run, so the same press cannot be released twice.
    p.pressed = false;
    if (GameObject* press = d.pointerPress.get())
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    const auto hits = RaycastAll(d.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    if (!cancelled && d.eligibleForClick && p.clickTarget) {
        GameObject* target = HandlerObject<IPointerClickHandler>(over);
        // Compares the handling objects, not the hits: pressing a button's label and releasing on
        // its background still counts as a click.
        if (target && target == p.clickTarget.get())
            Send<IPointerClickHandler>(target,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        if (!cancelled && over) Send<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
        if (GameObject* drag = d.pointerDrag.get())
            Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    p.clickTarget = nullptr;
}

void EventSystem::Hover(Pointer& p) {
    PointerEventData& d = p.data;
    const auto hits = RaycastAll(d.position);
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject.get();
    GameObject* enterTarget = HandlerObject<IPointerEnterHandler>(over);
    // Also compares handling objects, so moving between children of one enter handler sends
    // nothing.
    if (enterTarget == d.pointerEnter.get()) return;
    if (GameObject* old = d.pointerEnter.get())
        Send<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    d.pointerEnter = enterTarget;
    if (enterTarget)
        Send<IPointerEnterHandler>(enterTarget,
                                   [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Process() {
    // A second call in the same frame would deliver the same press or release again.
    if (lastProcessedFrame_ == Time::frameCount) return;
    lastProcessedFrame_ = Time::frameCount;
    const InputSystem& in = InputSystem::Current();
    for (auto& p : pointers_) p.seen = false;

    // While there are touches the mouse is not read. Its record stays unseen, so a mouse press
    // still held is cancelled at the end.
    if (!in.touches().empty()) {
        for (const Touch& t : in.touches()) {
            Pointer& p = PointerFor(t.fingerId);
            p.seen = true;
            p.data.delta = t.position - p.data.position;
            p.data.position = t.position;
            switch (t.phase) {
                case TouchPhase::Began:
                    Press(p);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    Move(p);
                    break;
                case TouchPhase::Ended:
                    // The last position may be the one that crosses the drag threshold, so it is
                    // handled before the release.
                    Move(p);
                    Release(p, false);
                    break;
                case TouchPhase::Canceled:
                    Release(p, true);
                    break;
            }
        }
    } else {
        Pointer& p = PointerFor(-1);
        p.seen = true;
        const glm::vec2 pos = in.mousePosition();
        p.data.delta = pos - p.data.position;
        p.data.position = pos;
        // Comes before the press, so an object gets its enter call ahead of its down call.
        if (in.mousePresent()) Hover(p);
        if (in.GetMouseButtonDown(0)) Press(p);
        else if (in.GetMouseButton(0)) Move(p);
        // Tested apart from the chain above, so a button pressed and released within one frame
        // still makes a click.
        if (in.GetMouseButtonUp(0)) {
            Move(p);
            Release(p, false);
        }
        if (in.mouseScrollDelta() != glm::vec2(0.0f)) {
            const auto hits = RaycastAll(pos);
            // Scrolling needs no press and starts from the front hit only.
            if (!hits.empty()) {
                p.data.scrollDelta = in.mouseScrollDelta();
                Send<IScrollHandler>(hits.front().gameObject.get(),
                                     [&](IScrollHandler& h) { h.OnScroll(p.data); });
            }
        }
    }
    // A finger gone without an end (the application lost focus) cancels its press.
    for (auto& p : pointers_)
        if (!p.seen && p.pressed) Release(p, true);
    // Finger records go once their touch is gone. The mouse record stays, as it holds the hovered
    // object and the position the next delta is measured from.
    std::erase_if(pointers_,
                  [](const Pointer& p) { return !p.seen && !p.pressed && p.data.pointerId >= 0; });
}

bool IsPointerOverUI() {
    const EventSystem* es = EventSystem::current();
    return es && es->IsPointerOverGameObject();
}

std::vector<RaycastResult> GetUIUnderPointer() {
    const EventSystem* es = EventSystem::current();
    if (!es) return {};
    const InputSystem* in = InputSystem::Find();
    // Tests the mouse position only, not the fingers.
    return es->RaycastAll(in ? in->mousePosition() : glm::vec2(0.0f));
}

}  // namespace engine
