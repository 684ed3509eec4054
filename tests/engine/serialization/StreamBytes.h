/*
 * Appends the pieces of a serialized stream to one byte vector through calls that can be chained,
 * since each returns the object itself. Nothing checks ids, order or completeness, so a test can
 * write a broken stream as easily as a valid one.
 */
#pragma once

// Hand-written streams for the reader tests: little-endian pieces appended in order.

#include <cstdint>
#include <string>
#include <vector>

namespace hexpulse::test {

struct StreamBytes {
    std::vector<std::uint8_t> bytes;

    StreamBytes& u8(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    // The cast to unsigned makes the shifts well defined for negative numbers: -1 becomes four
    // 0xFF bytes.
    StreamBytes& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        }
        return *this;
    }
    // The length goes first, seven bits at a time from the low end, with the high bit set while
    // more follows: 200 becomes 0xC8 0x01. The do loop still writes one zero byte for an empty
    // string.
    StreamBytes& str(const std::string& s) {
        std::size_t n = s.size();
        do {
            u8(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n != 0);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    StreamBytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    StreamBytes& library(std::int32_t id, const std::string& name) {
        return u8(12).i32(id).str(name);
    }
    // A class record with one member "a" of type object, in library `lib`.
    StreamBytes& objectClass(std::int32_t id, const std::string& name, std::int32_t lib) {
        // The i32(1) is the member count and has to agree with the single name that follows.
        return u8(5).i32(id).str(name).i32(1).str("a").u8(2).i32(lib);
    }
    StreamBytes& string(std::int32_t id, const std::string& s) { return u8(6).i32(id).str(s); }
    StreamBytes& ref(std::int32_t id) { return u8(9).i32(id); }
    StreamBytes& end() { return u8(11); }
};

}  // namespace hexpulse::test
