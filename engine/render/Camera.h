#pragma once
// An orthographic camera. It looks along its transform's forward; the board lies in the x/z plane
// and the main camera looks straight down on it (rotation (90, 0, 0)), so screen up is world +z.
// Screen points are pixels with the origin at the bottom-left; their z is the distance in front of
// the camera.
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderTexture;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera's world-to-screen map with everything that stays fixed over a frame worked out once:
// the same numbers as Camera::WorldToScreenPoint, for drawing thousands of points.
struct ScreenProjection {
    glm::quat inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
    glm::vec2 viewportSize{1.0f};  // world units across the viewport
    glm::vec2 pixels{1.0f};
    glm::vec3 ToViewport(const glm::vec3& world) const {
        const glm::vec3 v = inverseRotation * (world - position);
        return {v.x / viewportSize.x + 0.5f, v.y / viewportSize.y + 0.5f, v.z};
    }
    glm::vec3 ToScreen(const glm::vec3& world) const {
        const glm::vec3 vp = ToViewport(world);
        return {vp.x * pixels.x, vp.y * pixels.y, vp.z};
    }
    // A world direction (a difference of points) in screen pixels.
    glm::vec2 ToScreenVector(const glm::vec3& direction) const {
        const glm::vec3 v = inverseRotation * direction;
        return {v.x / viewportSize.x * pixels.x, v.y / viewportSize.y * pixels.y};
    }
};

class Camera : public Component {
public:
    static Camera* main();
    // Enabled cameras in the order they draw (depth, then creation).
    static std::vector<Camera*> allCameras();
    // The same into `out`, for a caller that keeps its list between frames.
    static void AllCameras(std::vector<Camera*>& out);

    bool orthographic() const { return true; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    bool clearsColor() const { return clearColor_; }
    void SetClearsColor(bool v) { clearColor_ = v; }
    // Layers this camera draws, one bit per layer.
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t m) { cullingMask_ = m; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // World units per screen pixel.
    float unitsPerPixel() const;

    ScreenProjection projection() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    Color background_{0.1f, 0.12f, 0.16f, 1.0f};
    bool clearColor_ = true;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    std::shared_ptr<RenderTexture> target_;
    uint64_t order_ = 0;
};

}  // namespace engine
