#pragma once

// Bounded little-endian reads over the bytes of one stream; every failure names its offset.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine::nrbf {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

    std::uint8_t U8();
    std::int32_t I32();
    template <class T>
    T Fixed();  // any trivially copyable little-endian scalar
    // A length-prefixed UTF-8 string (7-bit encoded length), at most maxBytes long.
    std::string String(std::size_t maxBytes);
    // One UTF-8 encoded character of the basic plane.
    char16_t Utf8Char();

    [[noreturn]] void Fail(const std::string& what) const;

private:
    void Need(std::size_t count) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

bool IsValidUtf8(const std::string& text);

}  // namespace engine::nrbf
