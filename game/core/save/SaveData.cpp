/*
 * Converts a container to the stream's record form and back, through a record whose "Properties"
 * member is a list of name and value records. Reading is all or nothing: one malformed entry
 * rejects the whole container, so a caller never gets part of it.
 */
#include "game/core/save/SaveData.h"

#include "engine/serialization/Builders.h"
#include "engine/serialization/TypeName.h"

namespace game {

using engine::nrbf::Value;

Value SaveData::ToValue() const {
    engine::nrbf::ListBuilder list(PropertyDataType());
    // Order and duplicates are kept, which matters because Find answers with the first match.
    for (const PropertyData& p : Properties)
        list.Add(engine::nrbf::RecordBuilder(PropertyDataType())
                     .Add("Name", Value(p.Name))
                     .Add("Value", p.Value)
                     .Build());
    return engine::nrbf::RecordBuilder(SaveDataType()).Add("Properties", list.Build()).Build();
}

std::optional<SaveData> SaveData::FromValue(const Value& value) {
    const auto* record = value.As<engine::nrbf::Record>();
    if (!record || !engine::nrbf::SameClassName(record->type.name, SaveDataType().name))
        return std::nullopt;
    SaveData out;
    const Value* properties = record->Find("Properties");
    // A container without a list holds no properties; anything else in its place is foreign.
    if (!properties || properties->IsNull()) return out;
    const auto* list = properties->As<engine::nrbf::List>();
    if (!list) return std::nullopt;
    out.Properties.reserve(list->items.size());
    for (const Value& item : list->items) {
        const auto* entry = item.As<engine::nrbf::Record>();
        if (!entry || !engine::nrbf::SameClassName(entry->type.name, PropertyDataType().name))
            return std::nullopt;
        // A missing or non-string name rejects the container.
        const Value* name = entry->Find("Name");
        const std::string* nameText = name ? name->As<std::string>() : nullptr;
        if (!nameText) return std::nullopt;
        // A missing value is tolerated: it becomes a null node, and HasProperty still finds the
        // entry.
        const Value* stored = entry->Find("Value");
        out.Properties.push_back(PropertyData{*nameText, stored ? *stored : Value()});
    }
    return out;
}

}  // namespace game
