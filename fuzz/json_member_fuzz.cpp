// A time server's body is outside input: the member reader answers a text, none, or the format
// error the caller catches, never anything else. The input is the member name, a NUL, the body.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t split = all.find('\0');
    const std::string_view member =
        split == std::string_view::npos ? "dateTime" : all.substr(0, split);
    const std::string_view body = split == std::string_view::npos ? all : all.substr(split + 1);
    try {
        (void)engine::net::Json::MemberText(body, member);
    } catch (const engine::net::JsonFormatException&) {
        // The one failure the reader is allowed.
    }
    (void)engine::net::WithoutQuery(body);
    return 0;
}
