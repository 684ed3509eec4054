/*
 * Stores only local position, rotation and scale, and derives world values by walking up the
 * parents. World setters convert into the parent's space before writing the local fields. A change
 * ends in Touch, which stamps a new version, marks the cached world matrices of the subtree stale
 * and then notifies the subclass. WorldMatrix rebuilds a stale cache on the next read, parents
 * first. Child order and parent links live in the game objects' lists, which the hierarchy methods
 * here read and rearrange.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// One counter serves all transforms, so a later change carries a higher stamp than any earlier
// one, whichever transform it hit. version() relies on this when it takes a maximum.
uint64_t g_transformStamp = 0;

// Brings an angle into [0, 360). fmod keeps the sign, so -90 stays -90 and becomes 270. A tiny
// negative such as -1e-9 rounds to exactly 360 after the addition, which the last test turns into
// 0.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

// The rightmost factor acts first. The product must keep this order, because QuatToEuler unpacks
// the same Ry * Rx * Rz.
glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // M = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto M = [&](int r, int c) { return m[c][r]; };
    // In this product row 1, column 2 is -sin(x). Rounding can push it just past 1, where asin
    // would return NaN, hence the clamp.
    const float sx = std::clamp(-M(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Past about 89.2 degrees of pitch, cos(x) nearly vanishes and y and z turn about the same
    // axis, so only their combination can be recovered. The other branch gives all of it to y:
    // (90, 30, 10) comes back as about (90, 20, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(M(0, 2), M(2, 2));
        z = std::atan2(M(1, 0), M(1, 1));
    } else {
        y = std::atan2(-M(2, 0), M(0, 0));
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parentObject();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = gameObject();
    if (newParent == parent()) return;
    // A parent chosen from this transform's own subtree would close a loop, and the walks up
    // through parent() would never end.
    for (Transform* t = newParent; t; t = t->parent()) {
        if (t == this) {
            Debug::LogError("Can't make a transform a child of itself or of one of its children.");
            return;
        }
    }
    if (worldPositionStays) {
        // The local values that keep the world ones under the new parent are in place before the
        // move, so what the move wakes or puts to sleep already reads where things end up.
        const glm::vec3 pos = position();
        const glm::quat rot = rotation();
        const glm::vec3 scale = lossyScale();
        localPosition_ =
            newParent ? glm::vec3(newParent->worldToLocalMatrix() * glm::vec4(pos, 1.0f)) : pos;
        localRotation_ = newParent ? glm::inverse(newParent->rotation()) * rot : rot;
        const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 becomes local 0.5. An axis the parent has
        // collapsed to 0 cannot be divided out and gets 0.
        localScale_ = glm::vec3(ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                                ps.z != 0 ? scale.z / ps.z : 0);
    }
    Scene* scene = go.scene();
    go.Reparent(newParent ? &newParent->gameObject() : nullptr, newParent ? nullptr : scene);
    // Needed even when the local values were left alone, since a new parent changes the world
    // matrix.
    Touch();
    OnTransformParentChanged();
}

size_t Transform::childCount() const { return gameObject().children().size(); }

Transform* Transform::GetChild(size_t index) const {
    auto& c = gameObject().children();
    return index < c.size() ? &c[index]->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject& go = gameObject();
    const auto& list = go.parentObject() ? go.parentObject()->children() : go.scene()->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &go) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& go = gameObject();
    auto& list = go.parentObject() ? go.parentObject()->children_ : go.scene()->roots_;
    const int current = GetSiblingIndex();
    if (current < 0) return;
    // Out-of-range requests land on the nearest end, which is how SetAsLastSibling can pass a huge
    // index.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    auto owned = std::move(list[current]);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
    Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes one name per level and the first sibling that bears it, without backtracking: if two
// children are called "a" and only the second holds "b", "a/b" yields null. An empty path yields
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : cur->gameObject().children())
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

void Transform::Touch() {
    // Stamp and stale marks come before the callback, so an override that reads world values gets
    // the new ones.
    version_ = ++g_transformStamp;
    MarkWorldStale();
    OnTransformChanged();
}

void Transform::MarkWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    for (const auto& child : gameObject().children()) child->transform().MarkWorldStale();
}

const glm::mat4& Transform::WorldMatrix() const {
    if (worldStale_) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                                glm::mat4_cast(localRotation_) *
                                glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* p = parent();
        // The parent is refreshed before this flag clears, so a fresh transform never sits below a
        // stale one and MarkWorldStale may stop early.
        world_ = p ? p->WorldMatrix() * local : local;
        worldStale_ = false;
    }
    return world_;
}

// With own stamp 5 and a parent at 9 the result is 9; a change here then takes at least 10, so it
// still shows.
uint64_t Transform::version() const {
    uint64_t v = 0;
    for (const Transform* t = this; t; t = t->parent()) v = std::max(v, t->version_);
    return v;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    Touch();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touch();
}
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(EulerToQuat(d)); }

glm::mat4 Transform::localToWorldMatrix() const { return WorldMatrix(); }
// Inverted level by level, so a zero scale (a card popping in from nothing) leaves the axis
// collapsed instead of making the whole matrix singular: points map to finite local values.
glm::mat4 Transform::worldToLocalMatrix() const {
    glm::vec3 invScale{0.0f};
    for (int i = 0; i < 3; ++i)
        invScale[i] = std::abs(localScale_[i]) > 1e-12f ? 1.0f / localScale_[i] : 0.0f;
    // Undoes translation, rotation and scale in reverse order: with position 10 and scale 2, 14
    // maps to 2. The conjugate equals the inverse only for a unit quaternion, so local rotations
    // must be normalized.
    const glm::mat4 inv = glm::scale(glm::mat4(1.0f), invScale) *
                          glm::mat4_cast(glm::conjugate(localRotation_)) *
                          glm::translate(glm::mat4(1.0f), -localPosition_);
    const Transform* p = parent();
    return p ? inv * p->worldToLocalMatrix() : inv;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition_;
    return glm::vec3(p->WorldMatrix() * glm::vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(const glm::vec3& pos) {
    const Transform* p = parent();
    localPosition_ = p ? glm::vec3(p->worldToLocalMatrix() * glm::vec4(pos, 1.0f)) : pos;
    Touch();
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent is divided out on the left: a yaw of 90
    // under a parent at 30 stores 60.
    localRotation_ = p ? glm::inverse(p->rotation()) * q : q;
    Touch();
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

// Multiplies scales per axis and ignores rotation, so under a rotated, unevenly scaled parent it
// differs from the stretch in WorldMatrix.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // Within a millionth of a unit there is no usable direction to normalize, so the rotation
    // stays as it was.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

void Transform::Translate(const glm::vec3& delta) { SetPosition(position() + delta); }

}  // namespace engine
