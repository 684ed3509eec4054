#pragma once

#include <stdexcept>
#include <string>

namespace engine::nrbf {

// The one failure of the binary object codec: a stream we refuse to decode, or a tree we
// cannot encode. The message says what was wrong and, for streams, at which byte.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::nrbf
