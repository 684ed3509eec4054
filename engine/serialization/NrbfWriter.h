#pragma once

// Encoding a value tree as one binary object stream, record by record as the platform's own
// formatter lays it out: header, objects in breadth-first order (references to class objects,
// value types in place), each library record just before its first use, MessageEnd.

#include <cstdint>
#include <vector>

#include "engine/serialization/Value.h"

namespace engine::nrbf {

// Throws FormatError for a tree the format cannot hold (a primitive root, a null or duplicate
// map key, a member whose values disagree with its declared type...).
std::vector<std::uint8_t> Encode(const Value& root);

}  // namespace engine::nrbf
