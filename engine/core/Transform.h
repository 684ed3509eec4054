#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
// The hierarchy itself is owned by the game objects (a parent owns its children); the transform is
// the spatial view of it. Rotations follow the engine's convention: Euler angles in degrees,
// applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const;
    // worldPositionStays: keep the world position, rotation and scale (the engine's default).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(std::string_view path) const;  // "a/b/c" below this transform
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = {0, 1, 0});
    void Translate(const glm::vec3& delta);  // in world space

    // Bumped on every change here or above; lets caches (layouts, renderers) notice a move.
    uint64_t version() const;

protected:
    virtual void OnTransformChanged() {}
    // Called after the parent changed (UI transforms recompute their rectangles).
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    void Touch();
    // Marks this transform's world matrix and those of everything below it as stale. A stale
    // transform's children are always stale too, so the walk stops at the first one it meets.
    void MarkWorldStale();
    // The local-to-world matrix, kept until this transform or one above it changes.
    const glm::mat4& WorldMatrix() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t version_ = 0;
    mutable glm::mat4 world_{1.0f};
    mutable bool worldStale_ = true;
};

// The engine's Euler convention, in degrees.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

}  // namespace engine
