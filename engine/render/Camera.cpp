/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen space
 * for an orthographic view. Enabling stamps a camera with a rising number, which main() and
 * AllCameras() use to choose or to break ties. Screen points pass through viewport space on their
 * way to the world.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
uint64_t g_cameraOrder = 0;
}  // namespace

void Camera::OnEnable() {
    // Each enabling takes a fresh number, so a camera switched off and on again goes behind others
    // of equal depth.
    order_ = ++g_cameraOrder;
    Enabled().push_back(this);
}
void Camera::OnDisable() { std::erase(Enabled(), this); }
void Camera::OnDestroy() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    // The first enabled camera tagged "MainCamera" that draws to the screen.
    Camera* best = nullptr;
    for (Camera* c : Enabled())
        if (c->gameObject().tag() == "MainCamera" && !c->target_ &&
            (!best || c->order_ < best->order_))
            best = c;
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.assign(Enabled().begin(), Enabled().end());
    // Creation order breaks ties and is unique, so a plain sort keeps the order a stable one
    // would (and needs no buffer).
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->order_ < b->order_;
    });
}

int Camera::pixelWidth() const { return target_ ? target_->width() : Screen::width; }
int Camera::pixelHeight() const { return target_ ? target_->height() : Screen::height; }
float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}
float Camera::unitsPerPixel() const {
    const int h = pixelHeight();
    // The view is twice orthographicSize_ high: size 5 over 1000 pixels gives 0.01 units per
    // pixel.
    return h > 0 ? 2.0f * orthographicSize_ / static_cast<float>(h) : 0.0f;
}

ScreenProjection Camera::projection() const {
    const Transform& t = transform();
    // A zero size becomes a tiny one, so the view height handed on is not zero.
    const float halfH = orthographicSize_ != 0 ? orthographicSize_ : 1e-6f;
    const float halfW = halfH * aspect();
    return {glm::inverse(t.rotation()),
            t.position(),
            {2.0f * halfW, 2.0f * halfH},
            {static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())}};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    return projection().ToViewport(world);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& vp) const {
    const Transform& t = transform();
    const float halfH = orthographicSize_;
    const float halfW = halfH * aspect();
    // Viewport (0.5, 0.5) is the view's centre; with size 5 and aspect 2, (1, 0.5, 3) becomes
    // local (10, 0, 3).
    const glm::vec3 local{(vp.x - 0.5f) * 2.0f * halfW, (vp.y - 0.5f) * 2.0f * halfH, vp.z};
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return projection().ToScreen(world);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    // At least one pixel, so an empty target does not divide by zero.
    const float w = static_cast<float>(std::max(1, pixelWidth())),
                h = static_cast<float>(std::max(1, pixelHeight()));
    return ViewportToWorldPoint({s.x / w, s.y / h, s.z});
}

Ray Camera::ScreenPointToRay(const glm::vec3& s) const {
    // The rays run parallel along the camera's forward; only the origin, at depth near_, changes
    // with the pixel.
    return Ray{ScreenToWorldPoint({s.x, s.y, near_}), transform().forward()};
}

}  // namespace engine
