#pragma once
// Reading values out of JSON answers from the network. The text is outside input: a body of the
// wrong shape is an error the caller can catch, never a crash.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::net {

class JsonFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    // The text of a top-level member of a JSON object: a string as it stands, a number or a bool
    // as written in JSON; none when the member is missing, null, an object or an array.
    // Fails with JsonFormatException when the body is not JSON or not an object.
    static std::optional<std::string> MemberText(std::string_view body, std::string_view member);
};

// The address without its query and fragment: keys and tokens ride in queries, and logs must not
// carry them.
std::string WithoutQuery(std::string_view url);

}  // namespace engine::net
