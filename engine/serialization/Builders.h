#pragma once

// Short ways to build records, lists and maps of the value tree, e.g. one container of the save:
//   TypeRef saveData{"_Client.Scripts.Saves.SaveData", kGameLibrary};
//   TypeRef propertyData{"_Client.Scripts.Saves.PropertyData", kGameLibrary};
//   Value container = RecordBuilder(saveData)
//       .Add("Properties", ListBuilder(propertyData)
//           .Add(RecordBuilder(propertyData).Add("Name", Value("TimeZoneOffset")).Add("Value",
//           Value(-7200)).Build()) .Build())
//       .Build();
//   Value save = MapBuilder(types::String(), saveData).Add(Value("ServerTimeService"),
//   container).Build();

#include "engine/serialization/Value.h"

namespace engine::nrbf {

class RecordBuilder {
public:
    explicit RecordBuilder(TypeRef type, bool valueType = false);
    RecordBuilder& Add(std::string name, Value value);
    Value Build() const;

private:
    Record record_;
};

class ListBuilder {
public:
    explicit ListBuilder(TypeRef elementType);
    ListBuilder& Add(Value item);
    Value Build() const;

private:
    List list_;
};

class MapBuilder {
public:
    MapBuilder(TypeRef keyType, TypeRef valueType);
    MapBuilder& Add(Value key, Value value);
    Value Build() const;

private:
    Map map_;
};

// An enumeration value resting on a 32-bit integer.
Value MakeEnum(TypeRef type, std::int32_t value);
Value MakeDateTime(std::int64_t ticks, DateTimeKind kind);

}  // namespace engine::nrbf
