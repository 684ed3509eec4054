/*
 * Reads scalars and text from a byte span while moving one position, pos_, forward. Each read goes
 * through Need or U8 before it touches the bytes, so running out of input ends in a FormatError
 * that names the offset. Text is checked as UTF-8 before it is handed out.
 */
#include "engine/serialization/ByteReader.h"

#include <bit>
#include <cstring>

#include "engine/serialization/FormatError.h"

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little,
              "the stream is little-endian; add swapping");

void ByteReader::Fail(const std::string& what) const {
    throw FormatError("save stream: " + what + " (at byte " + std::to_string(pos_) + ")");
}

void ByteReader::Need(std::size_t count) const {
    // Compares with what is left instead of adding to pos_, so a huge count cannot wrap around.
    if (count > remaining()) {
        Fail("truncated: " + std::to_string(count) + " more bytes needed, " +
             std::to_string(remaining()) + " left");
    }
}

std::uint8_t ByteReader::U8() {
    Need(1);
    return bytes_[pos_++];
}

std::int32_t ByteReader::I32() { return Fixed<std::int32_t>(); }

template <class T>
T ByteReader::Fixed() {
    Need(sizeof(T));
    T value;
    // Copied bytewise because pos_ may not be aligned for T.
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
}

// The template body lives in this file, so each type that other files read must be instantiated
// here.
template std::int8_t ByteReader::Fixed<std::int8_t>();
template std::uint8_t ByteReader::Fixed<std::uint8_t>();
template std::int16_t ByteReader::Fixed<std::int16_t>();
template std::uint16_t ByteReader::Fixed<std::uint16_t>();
template std::int32_t ByteReader::Fixed<std::int32_t>();
template std::uint32_t ByteReader::Fixed<std::uint32_t>();
template std::int64_t ByteReader::Fixed<std::int64_t>();
template std::uint64_t ByteReader::Fixed<std::uint64_t>();
template float ByteReader::Fixed<float>();
template double ByteReader::Fixed<double>();

// The prefix holds seven bits per byte, lowest first, and a set top bit means more follow. The
// bytes AC 02 give 0x2C + (2 << 7) = 300.
std::string ByteReader::String(std::size_t maxBytes) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) {
            Fail("string length prefix longer than 5 bytes");
        }
        const std::uint8_t b = U8();
        // The fifth byte supplies bits 28 to 30, so just its low three bits may be set; a
        // continuation bit is refused here too.
        if (shift == 28 && (b & 0xF8) != 0) {
            Fail("string length does not fit 31 bits");
        }
        length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            break;
        }
    }
    if (length > maxBytes) {
        Fail("string of " + std::to_string(length) + " bytes exceeds the cap of " +
             std::to_string(maxBytes));
    }
    // Checked before the string is built, so a false length costs no allocation.
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    if (!IsValidUtf8(text)) {
        // pos_ has not moved yet, so the message names the first byte of the text.
        Fail("string is not valid UTF-8");
    }
    pos_ += length;
    return text;
}

// Decodes one to three bytes into a 16-bit unit. E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
char16_t ByteReader::Utf8Char() {
    const std::uint8_t b0 = U8();
    if (b0 < 0x80) {
        return b0;
    }
    auto next = [this] {
        const std::uint8_t b = U8();
        if ((b & 0xC0) != 0x80) {
            Fail("bad UTF-8 character");
        }
        return static_cast<char16_t>(b & 0x3F);
    };
    // Leads C0 and C1 would encode values below 0x80 in two bytes, so they are refused.
    if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
        return static_cast<char16_t>(((b0 & 0x1F) << 6) | next());
    }
    if ((b0 & 0xF0) == 0xE0) {
        const char16_t hi = next();
        const char16_t lo = next();
        const auto c = static_cast<char16_t>(((b0 & 0x0F) << 12) | (hi << 6) | lo);
        if (c < 0x800) {
            Fail("bad UTF-8 character");
        }
        return c;
    }
    // Reached by stray continuation bytes and by four-byte leads, whose characters do not fit 16
    // bits.
    Fail("bad or unsupported UTF-8 character");
}

bool IsValidUtf8(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last byte needed is at i + extra: with n = 3 and i = 1, a two-byte character fits
        // and a three-byte one does not.
        if (i + extra >= n) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Smallest code point for each number of extra bytes; C0 80 decodes to 0, below 0x80, and
        // is refused as overlong.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace engine::nrbf
