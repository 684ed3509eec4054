/*
 * Turns a map key into a tagged text so that duplicates can be found with a set of strings. The
 * leading tag keeps kinds apart, and a key of a kind not listed gets no text.
 */
#include "engine/serialization/MapKey.h"

namespace engine::nrbf {
namespace {

template <class T>
std::optional<std::string> Integer(const Value& key, char tag) {
    // The tag also separates widths: an Int32 5 becomes i5 and an Int64 5 becomes l5, so the two
    // count as different keys.
    if (const T* v = key.As<T>()) {
        return std::string(1, tag) + std::to_string(*v);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MapKeyFingerprint(const Value& key) {
    switch (key.kind()) {
        case Kind::String:
            return "s" + *key.As<std::string>();
        case Kind::Enum:
            // The type name is included, so equal numbers of differently named enums do not
            // collide.
            return "e" + std::to_string(key.As<Enum>()->value) + key.As<Enum>()->type.name;
        case Kind::Boolean:
            return *key.As<bool>() ? "bt" : "bf";
        case Kind::Char:
            return "c" + std::to_string(key.As<Char>()->unit);
        case Kind::Byte:
            return Integer<std::uint8_t>(key, 'B');
        case Kind::SByte:
            return Integer<std::int8_t>(key, 'b');
        case Kind::Int16:
            return Integer<std::int16_t>(key, 'h');
        case Kind::UInt16:
            return Integer<std::uint16_t>(key, 'H');
        case Kind::Int32:
            return Integer<std::int32_t>(key, 'i');
        case Kind::UInt32:
            return Integer<std::uint32_t>(key, 'I');
        case Kind::Int64:
            return Integer<std::int64_t>(key, 'l');
        case Kind::UInt64:
            return Integer<std::uint64_t>(key, 'L');
        default:
            return std::nullopt;
    }
}

}  // namespace engine::nrbf
