#pragma once

// The save inspector's JSON form of a value tree. Every node says its kind:
//   null                                              null
//   {"kind":"Int32","value":5}                        primitives (Boolean, Byte, ... UInt64,
//   Single, Double)
//   {"kind":"Char","value":"é"}  {"kind":"Decimal","value":"1.5"}  {"kind":"String","value":"..."}
//   {"kind":"TimeSpan","ticks":n}  {"kind":"DateTime","ticks":n,"dateKind":"Utc"}
//   {"kind":"Enum","type":"CurrencyType","library":"...","underlying":"Int32","value":2}
//   {"kind":"Record","type":"...","library":"...","valueType":false,"members":[{"name":"...","value":...}]}
//   {"kind":"List","elementType":{"name":"...","library":"..."},"items":[...]}
//   {"kind":"Map","keyType":{...},"valueType":{...},"pairs":[{"key":...,"value":...}]}
//   {"kind":"Array","elementType":{...},"items":[...]}
// A missing "library" means the platform's core library. Non-finite floats are the strings
// "NaN", "Infinity" and "-Infinity".

#include <nlohmann/json.hpp>

#include "engine/serialization/Value.h"

namespace hexpulse::tools {

nlohmann::ordered_json ToJson(const engine::nrbf::Value& value);

// Throws std::runtime_error naming the JSON path of what it cannot read.
engine::nrbf::Value FromJson(const nlohmann::ordered_json& json);

}  // namespace hexpulse::tools
