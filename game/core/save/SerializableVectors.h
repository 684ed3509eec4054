/*
 * Converts glm vectors and quaternions to plain records and back, and describes each record for
 * saving. ToSerializable packs a glm value and the matching To method unpacks it, with the
 * components passed through unchanged and unchecked. The type name, the value-type flag and the
 * field list are static, so they can be read without an object. Each field list ties a stored name
 * to the member that holds its value.
 */
#pragma once
// Vector and rotation records of the save's namespace, component by component.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tuple>

#include "game/core/save/SaveCodec.h"

namespace game {

// Filled by position in braces, so the members must stay in the order x, y, z.
struct SerializableVector3 {
    float x = 0, y = 0, z = 0;
    static SerializableVector3 ToSerializable(const glm::vec3& v) { return {v.x, v.y, v.z}; }
    glm::vec3 ToVector3() const { return {x, y, z}; }

    static constexpr const char* SaveTypeName = "_Client.Scripts.Saves.SerializableVector3";
    static constexpr bool SaveAsValueType = true;
    static auto SaveFields() {
        return std::make_tuple(SaveField("x", &SerializableVector3::x),
                               SaveField("y", &SerializableVector3::y),
                               SaveField("z", &SerializableVector3::z));
    }
};

struct SerializableVector2 {
    float x = 0, y = 0;
    static SerializableVector2 ToSerializable(const glm::vec2& v) { return {v.x, v.y}; }
    glm::vec2 ToVector2() const { return {x, y}; }

    static constexpr const char* SaveTypeName = "_Client.Scripts.Saves.SerializableVector2";
    static constexpr bool SaveAsValueType = true;
    static auto SaveFields() {
        return std::make_tuple(SaveField("x", &SerializableVector2::x),
                               SaveField("y", &SerializableVector2::y));
    }
};

struct SerializableVector2Int {
    int x = 0, y = 0;
    // The constructors below suppress the implicit default one; this keeps a record without
    // arguments at (0, 0).
    SerializableVector2Int() = default;
    SerializableVector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Explicit, so a glm::ivec2 never turns into a record unasked.
    explicit SerializableVector2Int(const glm::ivec2& v) : x(v.x), y(v.y) {}
    static SerializableVector2Int ToSerializable(const glm::ivec2& v) {
        return SerializableVector2Int(v);
    }
    glm::ivec2 ToVector2Int() const { return {x, y}; }

    static constexpr const char* SaveTypeName = "_Client.Scripts.Saves.SerializableVector2Int";
    static constexpr bool SaveAsValueType = true;
    static auto SaveFields() {
        return std::make_tuple(SaveField("x", &SerializableVector2Int::x),
                               SaveField("y", &SerializableVector2Int::y));
    }
};

struct SerializableQuaternion {
    float x = 0, y = 0, z = 0, w = 0;
    static SerializableQuaternion ToSerializable(const glm::quat& q) {
        return {q.x, q.y, q.z, q.w};
    }
    // This constructor takes w first although the record keeps it last. In record order, the
    // identity (0, 0, 0, 1) would come out as a half turn about z.
    glm::quat ToQuaternion() const { return glm::quat(w, x, y, z); }

    static constexpr const char* SaveTypeName = "_Client.Scripts.Saves.SerializableQuaternion";
    static constexpr bool SaveAsValueType = true;
    static auto SaveFields() {
        return std::make_tuple(
            SaveField("x", &SerializableQuaternion::x), SaveField("y", &SerializableQuaternion::y),
            SaveField("z", &SerializableQuaternion::z), SaveField("w", &SerializableQuaternion::w));
    }
};

}  // namespace game
