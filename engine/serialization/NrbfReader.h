#pragma once

// Decoding one binary object stream (outside input: the save file) into a value tree.
// The reader never makes a type from a name in the stream; it only builds Value nodes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/serialization/Value.h"

namespace engine::nrbf {

struct DecodeOptions {
    std::size_t maxFileSize = 64u << 20;
    std::size_t maxRecords = 1u << 20;
    std::size_t maxStringBytes = 1u << 20;  // one string
    std::size_t maxArrayLength = 1u << 20;  // one array
    std::size_t maxSlots = 1u << 20;        // members and elements of all records together
    std::size_t maxMembers = 4096;          // members of one class record
    std::size_t maxDepth = 64;              // records nested in records
    std::size_t maxTreeNodes = 8u << 20;  // nodes of the tree with shared objects counted each time
    // The save's own check: the root must be a string-keyed map of records (RequireSaveRoot).
    bool requireSaveRoot = false;
};

// Throws FormatError on anything it does not accept.
Value Decode(std::span<const std::uint8_t> bytes, const DecodeOptions& options = {});

struct DecodeResult {
    Value value;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

// Decode without exceptions: the error text instead.
DecodeResult TryDecode(std::span<const std::uint8_t> bytes, const DecodeOptions& options = {});

}  // namespace engine::nrbf
