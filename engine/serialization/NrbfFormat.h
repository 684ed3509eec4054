#pragma once

// Record and type numbers of the binary object format, shared by the reader and the writer.

#include <cstdint>

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Largest tick count of a date-time; the top two bits of the stored value hold its kind.
inline constexpr std::int64_t kMaxDateTimeTicks = 3155378975999999999;
inline constexpr std::uint64_t kDateTimeTicksMask = 0x3FFFFFFFFFFFFFFFull;

}  // namespace engine::nrbf
