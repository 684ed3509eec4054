/*
 * Builds values from their payloads, looks up record members and map pairs, and compares whole
 * trees. Small fixed-size payloads sit in the scalar_ union, where kind_ tells which field is
 * live; decimals, strings, enums and containers go through Make into a shared node. Lookups return
 * pointers into the stored data, so they last only as long as that data is held and unchanged.
 * Comparison and lookup lean on each other: containers compare their items with the same operator
 * that Map::Find uses on keys.
 */
#include "engine/serialization/Value.h"

namespace engine::nrbf {

// The kind passed in must match the variant alternative chosen by T, because As picks the payload
// by type while comparison and kind() rely on kind_.
template <class T>
void Value::Make(Kind kind, T&& payload) {
    // The node is filled while still mutable; assigning it to node_ then turns it into a pointer
    // to const.
    auto node = std::make_shared<Node>();
    node->data.template emplace<std::decay_t<T>>(std::forward<T>(payload));
    node_ = std::move(node);
    kind_ = kind;
}

Value::Value(bool v) : kind_(Kind::Boolean) { scalar_.b = v; }
Value::Value(std::uint8_t v) : kind_(Kind::Byte) { scalar_.u8 = v; }
Value::Value(std::int8_t v) : kind_(Kind::SByte) { scalar_.i8 = v; }
Value::Value(Char v) : kind_(Kind::Char) { scalar_.c = v; }
Value::Value(std::int16_t v) : kind_(Kind::Int16) { scalar_.i16 = v; }
Value::Value(std::uint16_t v) : kind_(Kind::UInt16) { scalar_.u16 = v; }
Value::Value(std::int32_t v) : kind_(Kind::Int32) { scalar_.i32 = v; }
Value::Value(std::uint32_t v) : kind_(Kind::UInt32) { scalar_.u32 = v; }
Value::Value(std::int64_t v) : kind_(Kind::Int64) { scalar_.i64 = v; }
Value::Value(std::uint64_t v) : kind_(Kind::UInt64) { scalar_.u64 = v; }
Value::Value(float v) : kind_(Kind::Single) { scalar_.f = v; }
Value::Value(double v) : kind_(Kind::Double) { scalar_.d = v; }
Value::Value(TimeSpan v) : kind_(Kind::TimeSpan) { scalar_.ts = v; }
Value::Value(DateTime v) : kind_(Kind::DateTime) { scalar_.dt = v; }
Value::Value(Decimal v) { Make(Kind::Decimal, std::move(v)); }
Value::Value(std::string v) { Make(Kind::String, std::move(v)); }
// Without this overload a string literal would convert to bool and build a Boolean. v must point
// to a terminated string.
Value::Value(const char* v) { Make(Kind::String, std::string(v)); }
Value::Value(Enum v) { Make(Kind::Enum, std::move(v)); }
Value::Value(Record v) { Make(Kind::Record, std::move(v)); }
Value::Value(List v) { Make(Kind::List, std::move(v)); }
Value::Value(Map v) { Make(Kind::Map, std::move(v)); }
Value::Value(Array v) { Make(Kind::Array, std::move(v)); }

// Null means either that this is not a record or that the name is absent; a member holding a null
// value still gives a non-null pointer.
const Value* Value::Member(std::string_view name) const {
    const Record* record = As<Record>();
    return record ? record->Find(name) : nullptr;
}

bool operator==(const Value& a, const Value& b) {
    // No numeric conversion takes place: an Int32 of 5 and an Int64 of 5 are different values.
    if (a.kind_ != b.kind_) {
        return false;
    }
    switch (a.kind_) {
        case Kind::Null:
            return true;
        case Kind::Boolean:
            return a.scalar_.b == b.scalar_.b;
        case Kind::Byte:
            return a.scalar_.u8 == b.scalar_.u8;
        case Kind::SByte:
            return a.scalar_.i8 == b.scalar_.i8;
        case Kind::Char:
            return a.scalar_.c == b.scalar_.c;
        case Kind::Int16:
            return a.scalar_.i16 == b.scalar_.i16;
        case Kind::UInt16:
            return a.scalar_.u16 == b.scalar_.u16;
        case Kind::Int32:
            return a.scalar_.i32 == b.scalar_.i32;
        case Kind::UInt32:
            return a.scalar_.u32 == b.scalar_.u32;
        case Kind::Int64:
            return a.scalar_.i64 == b.scalar_.i64;
        case Kind::UInt64:
            return a.scalar_.u64 == b.scalar_.u64;
        case Kind::Single:
            return a.scalar_.f == b.scalar_.f;
        case Kind::Double:
            return a.scalar_.d == b.scalar_.d;
        case Kind::TimeSpan:
            return a.scalar_.ts == b.scalar_.ts;
        case Kind::DateTime:
            return a.scalar_.dt == b.scalar_.dt;
        default:
            // One shared node equals itself without a walk, even if it holds a NaN somewhere
            // inside. Otherwise the variants compare type and payload, recursing through nested
            // values. Order counts, so maps with the same pairs in another order differ, and
            // decimals compare as text: "12.5" is not "12.50".
            return a.node_ == b.node_ || a.node_->data == b.node_->data;
    }
}

const Value* Record::Find(std::string_view name) const {
    for (const MemberValue& member : members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

// Linear search in stored order, so the first of several equal keys wins. The key must have the
// stored kind too: an Int32 key does not find an Int64 one.
const Value* Map::Find(const Value& key) const {
    for (const Pair& pair : pairs) {
        if (pair.key == key) {
            return &pair.value;
        }
    }
    return nullptr;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "Null";
        case Kind::Boolean:
            return "Boolean";
        case Kind::Byte:
            return "Byte";
        case Kind::SByte:
            return "SByte";
        case Kind::Char:
            return "Char";
        case Kind::Int16:
            return "Int16";
        case Kind::UInt16:
            return "UInt16";
        case Kind::Int32:
            return "Int32";
        case Kind::UInt32:
            return "UInt32";
        case Kind::Int64:
            return "Int64";
        case Kind::UInt64:
            return "UInt64";
        case Kind::Single:
            return "Single";
        case Kind::Double:
            return "Double";
        case Kind::Decimal:
            return "Decimal";
        case Kind::TimeSpan:
            return "TimeSpan";
        case Kind::DateTime:
            return "DateTime";
        case Kind::String:
            return "String";
        case Kind::Enum:
            return "Enum";
        case Kind::Record:
            return "Record";
        case Kind::List:
            return "List";
        case Kind::Map:
            return "Map";
        case Kind::Array:
            return "Array";
    }
    // Reached only for a number outside the enumeration, such as a bad cast.
    return "?";
}

}  // namespace engine::nrbf
