/*
 * Collects the parts of a record, list or map in a member and wraps them in a Value on Build. Each
 * Add returns the builder itself, so calls chain, and parts keep the order they were added in.
 * Nothing is checked here: a repeated member name or map key is simply appended.
 */
#include "engine/serialization/Builders.h"

namespace engine::nrbf {

RecordBuilder::RecordBuilder(TypeRef type, bool valueType) {
    record_.type = std::move(type);
    record_.valueType = valueType;
}

RecordBuilder& RecordBuilder::Add(std::string name, Value value) {
    record_.members.push_back(MemberValue{std::move(name), std::move(value)});
    return *this;
}

// Wraps a copy, so the builder can take more members and build again.
Value RecordBuilder::Build() const { return Value(record_); }

ListBuilder::ListBuilder(TypeRef elementType) { list_.elementType = std::move(elementType); }

ListBuilder& ListBuilder::Add(Value item) {
    list_.items.push_back(std::move(item));
    return *this;
}

Value ListBuilder::Build() const { return Value(list_); }

MapBuilder::MapBuilder(TypeRef keyType, TypeRef valueType) {
    map_.keyType = std::move(keyType);
    map_.valueType = std::move(valueType);
}

MapBuilder& MapBuilder::Add(Value key, Value value) {
    map_.pairs.push_back(Pair{std::move(key), std::move(value)});
    return *this;
}

Value MapBuilder::Build() const { return Value(map_); }

Value MakeEnum(TypeRef type, std::int32_t value) {
    return Value(Enum{std::move(type), value, PrimitiveType::Int32});
}

Value MakeDateTime(std::int64_t ticks, DateTimeKind kind) { return Value(DateTime{ticks, kind}); }

}  // namespace engine::nrbf
