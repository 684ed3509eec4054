#pragma once
// One saved property of a saveable class: its name, its markers and typed access to it on the
// object, with the conversion to and from the save's value tree. Each saveable class keeps one
// SavePropertyTable, in declaration order (its own properties before inherited ones).
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serialization/Value.h"
#include "game/core/save/SaveCodec.h"

namespace game {

class ISaveable;

// The property markers. Initializable and Validatable have an effect only with Saveable.
enum class SaveMarker : unsigned { None = 0, Saveable = 1, Initializable = 2, Validatable = 4 };

constexpr SaveMarker operator|(SaveMarker a, SaveMarker b) {
    return static_cast<SaveMarker>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasMarker(SaveMarker set, SaveMarker m) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(m)) == static_cast<unsigned>(m);
}

class SaveProperty {
public:
    using Getter = std::function<engine::nrbf::Value(const ISaveable&)>;
    // Writes the value into the object; false (and the object untouched) when the node does not
    // fit.
    using Setter = std::function<bool(ISaveable&, const engine::nrbf::Value&)>;

    SaveProperty(std::string name, engine::nrbf::TypeRef type, SaveMarker markers, Getter get,
                 Setter set)
        : _name(std::move(name)),
          _type(std::move(type)),
          _markers(markers),
          _get(std::move(get)),
          _set(std::move(set)) {}

    const std::string& Name() const { return _name; }
    // The type the stream records for the property's value.
    const engine::nrbf::TypeRef& Type() const { return _type; }
    SaveMarker Markers() const { return _markers; }
    bool IsSaveable() const { return HasMarker(_markers, SaveMarker::Saveable); }
    bool IsInitializable() const {
        return IsSaveable() && HasMarker(_markers, SaveMarker::Initializable);
    }
    bool IsValidatable() const {
        return IsSaveable() && HasMarker(_markers, SaveMarker::Validatable);
    }

    // A copy of the current value, read through the getter.
    engine::nrbf::Value Get(const ISaveable& owner) const { return _get(owner); }
    // Sets the property through its setter (the owner's setter work runs); false when the
    // stored value is of a kind that does not fit the property.
    bool Set(ISaveable& owner, const engine::nrbf::Value& value) const {
        return _set(owner, value);
    }

    // A data member: SaveProperty::Field("CurrentLevelNo", &LevelService::_currentLevelNo, S | I).
    template <typename Owner, typename T>
    static SaveProperty Field(std::string name, T Owner::*member, SaveMarker markers) {
        static_assert(SaveValue<T>, "no save conversion for this member type (see SaveCodec.h)");
        return SaveProperty(
            std::move(name), SaveCodec<T>::Type(), markers,
            [member](const ISaveable& s) { return SaveCodec<T>::Write(OwnerOf<Owner>(s).*member); },
            [member](ISaveable& s, const engine::nrbf::Value& v) {
                auto value = SaveCodec<T>::Read(v);
                if (!value) return false;
                OwnerOf<Owner>(s).*member = std::move(*value);
                return true;
            });
    }

    // A getter and a setter (member functions or callables taking the owner):
    //   SaveProperty::Accessor<LevelService>("CurrentWaveId", &LevelService::CurrentWaveId,
    //                                        &LevelService::SetCurrentWaveId, S | I)
    template <typename Owner, typename Get, typename Set>
    static SaveProperty Accessor(std::string name, Get getter, Set setter, SaveMarker markers) {
        using T = std::remove_cvref_t<std::invoke_result_t<Get, const Owner&>>;
        static_assert(SaveValue<T>, "no save conversion for this property type (see SaveCodec.h)");
        return SaveProperty(
            std::move(name), SaveCodec<T>::Type(), markers,
            [getter](const ISaveable& s) {
                return SaveCodec<T>::Write(std::invoke(getter, OwnerOf<Owner>(s)));
            },
            [setter](ISaveable& s, const engine::nrbf::Value& v) {
                auto value = SaveCodec<T>::Read(v);
                if (!value) return false;
                std::invoke(setter, OwnerOf<Owner>(s), std::move(*value));
                return true;
            });
    }

private:
    template <typename Owner>
    static Owner& OwnerOf(ISaveable& s) {
        auto* owner = dynamic_cast<Owner*>(&s);
        if (!owner)
            throw std::logic_error("A saved property was used on an object of another class.");
        return *owner;
    }
    template <typename Owner>
    static const Owner& OwnerOf(const ISaveable& s) {
        auto* owner = dynamic_cast<const Owner*>(&s);
        if (!owner)
            throw std::logic_error("A saved property was used on an object of another class.");
        return *owner;
    }

    std::string _name;
    engine::nrbf::TypeRef _type;
    SaveMarker _markers;
    Getter _get;
    Setter _set;
};

using SavePropertyTable = std::vector<SaveProperty>;

// Short marker names for the tables.
namespace save_markers {
inline constexpr SaveMarker S = SaveMarker::Saveable;
inline constexpr SaveMarker I = SaveMarker::Initializable;
inline constexpr SaveMarker V = SaveMarker::Validatable;
}  // namespace save_markers

}  // namespace game
