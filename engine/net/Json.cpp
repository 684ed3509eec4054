/*
 * Extracts one top-level member of a JSON object as text, and strips queries from URLs. MemberText
 * scans the nesting depth first, then parses and checks the shape.
 */
#include "engine/net/Json.h"

#include <nlohmann/json.hpp>

namespace engine::net {

std::optional<std::string> Json::MemberText(std::string_view body, std::string_view member) {
    // Deep nesting is refused before it reaches the parser's recursion.
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : body) {
        // Brackets inside strings do not nest, and an escaped quote does not end the string.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            // Depth 64 passes; the 65th open bracket throws.
            if (++depth > kMaxDepth)
                throw JsonFormatException("The JSON answer is nested too deeply.");
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    // With exceptions off, bad input gives a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) throw JsonFormatException("The answer is not valid JSON.");
    if (!doc.is_object()) throw JsonFormatException("The JSON answer is not an object.");
    auto it = doc.find(std::string(member));
    if (it == doc.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // Written back from the parsed value, so true gives "true".
    if (it->is_number() || it->is_boolean()) return it->dump();
    return std::nullopt;
}

std::string WithoutQuery(std::string_view url) {
    // Without either mark the whole URL is kept; "/a?k=1#x" gives "/a".
    const auto cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

}  // namespace engine::net
