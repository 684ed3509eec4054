#pragma once
// Conversions between C++ values and the save's value tree, one SaveCodec<T> per value kind:
//   TypeRef Type()                       the type the stream records for T (list/map slots)
//   Value Write(const T&)                a copy of the value as an immutable tree node
//   std::optional<T> Read(const Value&)  the value, or none when the node does not fit T
// Read never throws and never trusts the file: a node of another kind simply does not fit.
// Types are matched by their class name alone (engine::nrbf::SameClassName): another program may
// declare the game's records and enumerations in namespaces and a library of its own, and a
// container's element, key and value types are matched the same way. We write our own names.
//
// Kinds provided: int32_t, int64_t, bool, float, double, std::string (null reads as ""),
// engine::nrbf::DateTime, engine::nrbf::Value (any node, kept as it is), std::optional<T>
// (null <-> none), std::vector<T> (a generic list; an array node also reads), std::map<K, V>
// (a generic dictionary), enumerations and the game's records (below).
//
// Enumerations: declare the stream's type name next to the enum, found by argument lookup:
//   enum class CurrencyType : int32_t { Gold, Gems, Wood, Coin, Crystal };
//   constexpr const char* SaveTypeName(CurrencyType) { return "CurrencyType"; }
// The enum is written as a 32-bit enumeration value of that type. (The game's currency type
// is recorded as "CurrencyType", a top-level type of the game library, as in our fixtures; it
// reads back from any namespace, "_Client.Scripts.Wallet.CurrencyType" as well.)
//
// Records: give the struct its type name, whether it is a value type (stored in place, as
// the game's structs are) and its members in declaration order:
//   struct CellSaveData {
//       int32_t QCoord = 0; std::optional<std::string> CellElement; ...
//       static constexpr const char* SaveTypeName = "BoardService+CellSaveData";
//       static constexpr bool SaveAsValueType = true;
//       static auto SaveFields() {
//           return std::make_tuple(SaveField("QCoord", &CellSaveData::QCoord),
//                                  SaveField("CellElement", &CellSaveData::CellElement));
//       }
//   };
// A vector member that the stream holds as an array (not a list) is declared with
// SaveArrayField("LeaderboardPlayersData", &LeaderboardData::LeaderboardPlayersData).
// Reading a record: a member missing from the stream keeps the struct's default; a member
// whose node does not fit makes the whole record not fit.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serialization/TypeName.h"
#include "engine/serialization/Value.h"
#include "game/core/save/SaveTypes.h"

namespace game {

template <typename T, typename Enable = void>
struct SaveCodec;  // no conversion for this type: declare one of the kinds above

template <typename Owner, typename M>
struct SaveFieldInfo {
    const char* name;
    M Owner::*member;
    bool asArray;
};

template <typename Owner, typename M>
constexpr SaveFieldInfo<Owner, M> SaveField(const char* name, M Owner::*member) {
    return {name, member, false};
}

template <typename Owner, typename M>
constexpr SaveFieldInfo<Owner, std::vector<M>> SaveArrayField(const char* name,
                                                              std::vector<M> Owner::*member) {
    return {name, member, true};
}

namespace detail {

template <typename T>
concept SaveRecordType = requires {
    { T::SaveTypeName } -> std::convertible_to<const char*>;
    T::SaveFields();
};

template <typename E>
concept SaveEnumType = std::is_enum_v<E> && requires(E e) {
    { SaveTypeName(e) } -> std::convertible_to<const char*>;
};

template <typename T>
struct PrimitiveCodec {
    static engine::nrbf::Value Write(const T& v) { return engine::nrbf::Value(v); }
    static std::optional<T> Read(const engine::nrbf::Value& v) {
        if (const T* p = v.template As<T>()) return *p;
        return std::nullopt;
    }
};

// Whether the type a container records for its elements (or keys, or values) fits the type read
// into: an object slot takes any type, else the class names must agree.
inline bool ElementTypeFits(const engine::nrbf::TypeRef& found,
                            const engine::nrbf::TypeRef& expected) {
    return expected == engine::nrbf::types::Object() ||
           engine::nrbf::SameClassName(found.name, expected.name);
}

std::string GenericListName(const engine::nrbf::TypeRef& element);
std::string GenericMapName(const engine::nrbf::TypeRef& key, const engine::nrbf::TypeRef& value);

}  // namespace detail

template <>
struct SaveCodec<std::int32_t> : detail::PrimitiveCodec<std::int32_t> {
    static engine::nrbf::TypeRef Type() { return engine::nrbf::types::Int32(); }
};
template <>
struct SaveCodec<std::int64_t> : detail::PrimitiveCodec<std::int64_t> {
    static engine::nrbf::TypeRef Type() { return engine::nrbf::TypeRef::System("System.Int64"); }
};
template <>
struct SaveCodec<bool> : detail::PrimitiveCodec<bool> {
    static engine::nrbf::TypeRef Type() { return engine::nrbf::types::Boolean(); }
};
template <>
struct SaveCodec<float> : detail::PrimitiveCodec<float> {
    static engine::nrbf::TypeRef Type() { return engine::nrbf::TypeRef::System("System.Single"); }
};
template <>
struct SaveCodec<double> : detail::PrimitiveCodec<double> {
    static engine::nrbf::TypeRef Type() { return engine::nrbf::TypeRef::System("System.Double"); }
};
template <>
struct SaveCodec<engine::nrbf::DateTime> : detail::PrimitiveCodec<engine::nrbf::DateTime> {
    static engine::nrbf::TypeRef Type() { return engine::nrbf::types::DateTime(); }
};

template <>
struct SaveCodec<std::string> {
    static engine::nrbf::TypeRef Type() { return engine::nrbf::types::String(); }
    static engine::nrbf::Value Write(const std::string& v) { return engine::nrbf::Value(v); }
    static std::optional<std::string> Read(const engine::nrbf::Value& v) {
        if (v.IsNull()) return std::string();
        if (const std::string* p = v.As<std::string>()) return *p;
        return std::nullopt;
    }
};

// Any node at all, kept as it is (a value whose kind the owner decides later).
template <>
struct SaveCodec<engine::nrbf::Value> {
    static engine::nrbf::TypeRef Type() { return engine::nrbf::types::Object(); }
    static engine::nrbf::Value Write(const engine::nrbf::Value& v) { return v; }
    static std::optional<engine::nrbf::Value> Read(const engine::nrbf::Value& v) { return v; }
};

template <typename T>
struct SaveCodec<std::optional<T>> {
    static engine::nrbf::TypeRef Type() { return SaveCodec<T>::Type(); }
    static engine::nrbf::Value Write(const std::optional<T>& v) {
        return v ? SaveCodec<T>::Write(*v) : engine::nrbf::Value();
    }
    static std::optional<std::optional<T>> Read(const engine::nrbf::Value& v) {
        if (v.IsNull()) return std::optional<T>();
        auto inner = SaveCodec<T>::Read(v);
        if (!inner) return std::nullopt;
        return std::optional<T>(std::move(*inner));
    }
};

template <typename E>
struct SaveCodec<E, std::enable_if_t<detail::SaveEnumType<E>>> {
    static engine::nrbf::TypeRef Type() { return GameType(SaveTypeName(E{})); }
    static engine::nrbf::Value Write(const E& v) {
        return engine::nrbf::Value(engine::nrbf::Enum{Type(), static_cast<std::int64_t>(v),
                                                      engine::nrbf::PrimitiveType::Int32});
    }
    static std::optional<E> Read(const engine::nrbf::Value& v) {
        const engine::nrbf::Enum* e = v.As<engine::nrbf::Enum>();
        if (!e || !engine::nrbf::SameClassName(e->type.name, SaveTypeName(E{})))
            return std::nullopt;
        using U = std::underlying_type_t<E>;
        if (!std::in_range<U>(e->value)) return std::nullopt;
        return static_cast<E>(static_cast<U>(e->value));
    }
};

template <typename T>
struct SaveCodec<std::vector<T>> {
    static engine::nrbf::TypeRef Type() {
        return engine::nrbf::TypeRef::System(detail::GenericListName(SaveCodec<T>::Type()));
    }
    static engine::nrbf::Value Write(const std::vector<T>& v) { return Write(v, false); }
    static engine::nrbf::Value Write(const std::vector<T>& v, bool asArray) {
        std::vector<engine::nrbf::Value> items;
        items.reserve(v.size());
        for (const T& item : v) items.push_back(SaveCodec<T>::Write(item));
        if (asArray)
            return engine::nrbf::Value(engine::nrbf::Array{SaveCodec<T>::Type(), std::move(items)});
        return engine::nrbf::Value(engine::nrbf::List{SaveCodec<T>::Type(), std::move(items)});
    }
    static std::optional<std::vector<T>> Read(const engine::nrbf::Value& v) {
        const std::vector<engine::nrbf::Value>* items = nullptr;
        const engine::nrbf::TypeRef* recorded = nullptr;
        if (const auto* list = v.As<engine::nrbf::List>()) {
            items = &list->items;
            recorded = &list->elementType;
        }
        if (const auto* array = v.As<engine::nrbf::Array>()) {
            items = &array->items;
            recorded = &array->elementType;
        }
        if (!items || !detail::ElementTypeFits(*recorded, SaveCodec<T>::Type()))
            return std::nullopt;
        std::vector<T> out;
        out.reserve(items->size());
        for (const engine::nrbf::Value& item : *items) {
            auto element = SaveCodec<T>::Read(item);
            if (!element) return std::nullopt;
            out.push_back(std::move(*element));
        }
        return out;
    }
};

template <typename K, typename V>
struct SaveCodec<std::map<K, V>> {
    static engine::nrbf::TypeRef Type() {
        return engine::nrbf::TypeRef::System(
            detail::GenericMapName(SaveCodec<K>::Type(), SaveCodec<V>::Type()));
    }
    static engine::nrbf::Value Write(const std::map<K, V>& m) {
        engine::nrbf::Map out{SaveCodec<K>::Type(), SaveCodec<V>::Type(), {}};
        out.pairs.reserve(m.size());
        for (const auto& [k, v] : m)
            out.pairs.push_back({SaveCodec<K>::Write(k), SaveCodec<V>::Write(v)});
        return engine::nrbf::Value(std::move(out));
    }
    static std::optional<std::map<K, V>> Read(const engine::nrbf::Value& v) {
        const auto* map = v.As<engine::nrbf::Map>();
        if (!map || !detail::ElementTypeFits(map->keyType, SaveCodec<K>::Type()) ||
            !detail::ElementTypeFits(map->valueType, SaveCodec<V>::Type()))
            return std::nullopt;
        std::map<K, V> out;
        for (const engine::nrbf::Pair& pair : map->pairs) {
            auto key = SaveCodec<K>::Read(pair.key);
            auto value = SaveCodec<V>::Read(pair.value);
            if (!key || !value) return std::nullopt;
            out.insert_or_assign(std::move(*key), std::move(*value));
        }
        return out;
    }
};

template <typename R>
struct SaveCodec<R, std::enable_if_t<detail::SaveRecordType<R>>> {
    static engine::nrbf::TypeRef Type() { return GameType(R::SaveTypeName); }
    static constexpr bool IsValueType() {
        if constexpr (requires { R::SaveAsValueType; }) return R::SaveAsValueType;
        return false;
    }
    static engine::nrbf::Value Write(const R& r) {
        engine::nrbf::Record out{Type(), {}, IsValueType()};
        std::apply([&](const auto&... field) { (WriteField(out, r, field), ...); },
                   R::SaveFields());
        return engine::nrbf::Value(std::move(out));
    }
    static std::optional<R> Read(const engine::nrbf::Value& v) {
        const auto* record = v.As<engine::nrbf::Record>();
        if (!record || !engine::nrbf::SameClassName(record->type.name, R::SaveTypeName))
            return std::nullopt;
        R out{};
        bool fits = true;
        std::apply(
            [&](const auto&... field) { ((fits = fits && ReadField(*record, out, field)), ...); },
            R::SaveFields());
        if (!fits) return std::nullopt;
        return out;
    }

private:
    template <typename Owner, typename M>
    static void WriteField(engine::nrbf::Record& out, const R& r,
                           const SaveFieldInfo<Owner, M>& field) {
        const M& member = r.*(field.member);
        if constexpr (requires { SaveCodec<M>::Write(member, true); }) {
            out.members.push_back({field.name, SaveCodec<M>::Write(member, field.asArray)});
        } else {
            out.members.push_back({field.name, SaveCodec<M>::Write(member)});
        }
    }
    template <typename Owner, typename M>
    static bool ReadField(const engine::nrbf::Record& in, R& r,
                          const SaveFieldInfo<Owner, M>& field) {
        const engine::nrbf::Value* node = in.Find(field.name);
        if (!node) return true;
        auto value = SaveCodec<M>::Read(*node);
        if (!value) return false;
        r.*(field.member) = std::move(*value);
        return true;
    }
};

// True when T has a conversion to and from the save's value tree.
template <typename T>
concept SaveValue = requires(const T& t, const engine::nrbf::Value& v) {
    { SaveCodec<T>::Write(t) } -> std::same_as<engine::nrbf::Value>;
    { SaveCodec<T>::Read(v) } -> std::same_as<std::optional<T>>;
    SaveCodec<T>::Type();
};

}  // namespace game
