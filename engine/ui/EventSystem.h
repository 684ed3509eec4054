#pragma once
// The UI event system: a scene component that, every frame, turns the pointers (the touches when
// there are any, else the left mouse button) into pointer events for the UI under them: down, up,
// click, enter and exit, drags and scrolls. The UI under a point is found by raycasting every
// canvas in draw order (see UiSystem::RaycastAll).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {

class EventSystem : public Component {
public:
    // The enabled event system, or null when the scene has none.
    static EventSystem* current();

    // Pixels a pointer must move before a press becomes a drag.
    float pixelDragThreshold = 10.0f;

    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    // Whether UI is under the pointer: the given pointer's position, or (-1 / none) the mouse's,
    // which follows the primary touch.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // Runs this frame's pointer events (Update does it; tests of the system may call it).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool seen = false;
        Ref<GameObject> clickTarget;  // who takes the click, found at the press
    };
    Pointer& PointerFor(int id);
    void Press(Pointer& p);
    void Move(Pointer& p);
    void Release(Pointer& p, bool cancelled);
    void Hover(Pointer& p);

    std::vector<Pointer> pointers_;
    Ref<GameObject> selected_;
    int lastProcessedFrame_ = -1;
};

// The same as EventSystem::current()->IsPointerOverGameObject(); false without an event system.
bool IsPointerOverUI();
// Every UI element under the pointer, topmost first; empty without an event system.
std::vector<RaycastResult> GetUIUnderPointer();

// Finds the handler of an interface for an object: the first enabled component at or above it.
template <typename T>
T* FindEventHandler(GameObject* go);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <typename T>
T* FindEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject()) {
        if (!g->activeInHierarchy()) continue;
        for (T* h : g->GetComponents<T>())
            if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return h;
    }
    return nullptr;
}
}  // namespace engine
