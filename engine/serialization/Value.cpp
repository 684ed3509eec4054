#include "engine/serialization/Value.h"

namespace engine::nrbf {

template <class T> void Value::Make(T&& payload) {
    auto node = std::make_shared<Node>();
    node->data.template emplace<std::decay_t<T>>(std::forward<T>(payload));
    node_ = std::move(node);
}

Value::Value(bool v) { Make(v); }
Value::Value(std::uint8_t v) { Make(v); }
Value::Value(std::int8_t v) { Make(v); }
Value::Value(Char v) { Make(v); }
Value::Value(std::int16_t v) { Make(v); }
Value::Value(std::uint16_t v) { Make(v); }
Value::Value(std::int32_t v) { Make(v); }
Value::Value(std::uint32_t v) { Make(v); }
Value::Value(std::int64_t v) { Make(v); }
Value::Value(std::uint64_t v) { Make(v); }
Value::Value(float v) { Make(v); }
Value::Value(double v) { Make(v); }
Value::Value(Decimal v) { Make(std::move(v)); }
Value::Value(TimeSpan v) { Make(v); }
Value::Value(DateTime v) { Make(v); }
Value::Value(std::string v) { Make(std::move(v)); }
Value::Value(const char* v) { Make(std::string(v)); }
Value::Value(Enum v) { Make(std::move(v)); }
Value::Value(Record v) { Make(std::move(v)); }
Value::Value(List v) { Make(std::move(v)); }
Value::Value(Map v) { Make(std::move(v)); }
Value::Value(Array v) { Make(std::move(v)); }

Kind Value::kind() const {
    return node_ ? static_cast<Kind>(node_->data.index()) : Kind::Null;
}

const Value* Value::Member(std::string_view name) const {
    const Record* record = As<Record>();
    return record ? record->Find(name) : nullptr;
}

bool operator==(const Value& a, const Value& b) {
    if (a.node_ == b.node_) {
        return true;
    }
    if (!a.node_ || !b.node_) {
        return false;
    }
    return a.node_->data == b.node_->data;
}

const Value* Record::Find(std::string_view name) const {
    for (const MemberValue& member : members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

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
    case Kind::Null: return "Null";
    case Kind::Boolean: return "Boolean";
    case Kind::Byte: return "Byte";
    case Kind::SByte: return "SByte";
    case Kind::Char: return "Char";
    case Kind::Int16: return "Int16";
    case Kind::UInt16: return "UInt16";
    case Kind::Int32: return "Int32";
    case Kind::UInt32: return "UInt32";
    case Kind::Int64: return "Int64";
    case Kind::UInt64: return "UInt64";
    case Kind::Single: return "Single";
    case Kind::Double: return "Double";
    case Kind::Decimal: return "Decimal";
    case Kind::TimeSpan: return "TimeSpan";
    case Kind::DateTime: return "DateTime";
    case Kind::String: return "String";
    case Kind::Enum: return "Enum";
    case Kind::Record: return "Record";
    case Kind::List: return "List";
    case Kind::Map: return "Map";
    case Kind::Array: return "Array";
    }
    return "?";
}

} // namespace engine::nrbf
