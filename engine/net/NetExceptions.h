#pragma once
// The failures the network layer raises into awaiting tasks.
#include <stdexcept>
#include <string>

namespace engine::net {

// A socket or name-resolution error: the operating system's error code and its message.
class SocketException : public std::runtime_error {
public:
    SocketException(int code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// An operation that did not finish within its time.
class TimeoutException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::net
