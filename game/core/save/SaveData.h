#pragma once
// One saveable's container in the save: its properties as (name, value) entries in declared
// order. Values are immutable tree nodes, so a container is a snapshot that can be copied to
// the save worker while the game goes on changing its state.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Value.h"
#include "game/core/save/SaveCodec.h"

namespace game {

struct PropertyData {
    std::string Name;
    engine::nrbf::Value Value;  // kept with its own run-time type

    bool operator==(const PropertyData&) const = default;
};

// Raised by GetProperty<T> for a stored value that is not a T.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveData {
public:
    std::vector<PropertyData> Properties;

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    // The value of the first entry of that name; T's default when no entry has it.
    // A stored value that is not a T is a failure (InvalidCastException).
    template <typename T>
    T GetProperty(std::string_view name) const {
        const PropertyData* p = Find(name);
        if (!p) return T{};
        auto value = SaveCodec<T>::Read(p->Value);
        if (!value) throw InvalidCastException("Specified cast is not valid.");
        return std::move(*value);
    }

    const PropertyData* Find(std::string_view name) const {
        for (const PropertyData& p : Properties)
            if (p.Name == name) return &p;
        return nullptr;
    }

    // The container as the stream's record, and back. FromValue answers none for a node that
    // is not a well-formed container.
    engine::nrbf::Value ToValue() const;
    static std::optional<SaveData> FromValue(const engine::nrbf::Value& value);

    bool operator==(const SaveData&) const = default;
};

// A list of containers is a saved value of its own (the lootbox slots).
template <>
struct SaveCodec<SaveData> {
    static engine::nrbf::TypeRef Type() { return SaveDataType(); }
    static engine::nrbf::Value Write(const SaveData& v) { return v.ToValue(); }
    static std::optional<SaveData> Read(const engine::nrbf::Value& v) {
        return SaveData::FromValue(v);
    }
};

}  // namespace game
