/*
 * Fits the rectangle of a root screen canvas to the screen and works out which canvas and camera
 * govern a UI tree. Enabling registers the canvas with the UI system and disabling takes it out
 * again. Enabling and changes of render mode or scale factor all end in SyncToScreen, which leaves
 * nested and world-space canvases alone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
    if (Application::HasCurrent()) UiSystem::Current();
}

void Canvas::OnEnable() {
    if (Application::HasCurrent()) UiSystem::Current().Register(*this);
    SyncToScreen();
}

void Canvas::OnDisable() {
    if (auto* ui = UiSystem::Find()) ui->Unregister(*this);
}

void Canvas::SetRenderMode(RenderMode m) {
    renderMode_ = m;
    SyncToScreen();
}

void Canvas::SetScaleFactor(float f) {
    // Zero, negative and NaN factors become 1, since SyncToScreen divides by this value.
    scaleFactor_ = f > 0 ? f : 1.0f;
    SyncToScreen();
}

void Canvas::SetWorldCamera(Camera* c) { worldCamera_ = c; }

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject().parentObject();
    return !p || !p->GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* c = this;
    // Goes on past the first canvas found, so the last one kept is the outermost.
    for (const GameObject* p = gameObject().parentObject(); p; p = p->parentObject())
        if (auto* up = p->GetComponent<Canvas>()) c = up;
    return *c;
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    if (root.renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root.renderMode_ == RenderMode::ScreenSpaceCamera) return nullptr;  // drawn like overlay
    return root.worldCamera_ ? root.worldCamera_.get() : Camera::main();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::SyncToScreen() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // World space of a screen canvas is screen pixels: the root sits at the screen centre, scaled.
    const glm::vec2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    // With a 1440x2560 screen and a factor of 2 the size is 720x1280, centred at (720, 1280) and
    // scaled by 2, which covers the screen exactly.
    const glm::vec2 size = screen / scaleFactor_;
    const glm::vec3 pos{screen * 0.5f, 0.0f};
    const glm::vec3 scale{scaleFactor_, scaleFactor_, scaleFactor_};
    // Everything but the size is written only when it differs, so repeated calls do not keep
    // setting an unchanged transform.
    if (rt->anchorMin() != glm::vec2(0) || rt->anchorMax() != glm::vec2(0)) {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
    }
    if (rt->pivot() != glm::vec2(0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->parent()) {
        // Under a plain object: place it in world space all the same.
        if (rt->position() != pos) rt->SetPosition(pos);
        if (rt->rotation() != glm::quat(1, 0, 0, 0)) rt->SetRotation(glm::quat(1, 0, 0, 0));
    } else {
        if (rt->localPosition() != pos) rt->SetLocalPosition(pos);
        if (rt->localRotation() != glm::quat(1, 0, 0, 0))
            rt->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (rt->lossyScale() != scale) {
        // The local scale is the wanted world scale with the parent's divided out: factor 2 under
        // a parent scaled by 4 gives 0.5.
        const glm::vec3 ps = rt->parent() ? rt->parent()->lossyScale() : glm::vec3(1.0f);
        rt->SetLocalScale(scale / ps);
    }
    rt->SetSizeDelta(size);
}

}  // namespace engine
