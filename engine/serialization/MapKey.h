#pragma once

#include <optional>
#include <string>

#include "engine/serialization/Value.h"

namespace engine::nrbf {

// A text equal for equal map keys of the kinds a key can be compared by (strings, enums,
// integers, booleans, chars); none for keys compared by identity (records and the like).
// The reader and the writer both use it to refuse a map with a duplicate key.
std::optional<std::string> MapKeyFingerprint(const Value& key);

}  // namespace engine::nrbf
