#pragma once

#include <string_view>

#include "engine/serialization/Value.h"

namespace engine::nrbf {

// The save file's root is a map from string keys to records (one container per saveable).
// Throws FormatError naming what is wrong; with a record type given, every value must be of it.
void RequireSaveRoot(const Value& root, std::string_view recordType = {});

}  // namespace engine::nrbf
