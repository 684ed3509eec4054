#pragma once
// HTTP(S) GET requests on libcurl's multi interface, pumped once per frame from the frame loop, so
// no request ever blocks a frame. Every request is bounded: a deadline, a cap on the body, a
// redirect limit, and TLS verified against a CA bundle file.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Cancellation.h"
#include "engine/task/Task.h"

namespace engine::net {

struct HttpRequest {
    std::string url;
    // The only certificates trusted for https; empty: the library's default store.
    std::filesystem::path caBundle;
    std::size_t maxResponseBytes = 64 * 1024;
    int maxRedirects = 3;
    int timeoutMilliseconds = 10000;  // the whole request, connection included
};

enum class HttpResult {
    Success,          // an answer arrived (any status)
    ConnectionError,  // no connection, refused, name not found
    TlsError,         // the peer's certificate or the handshake failed
    ProtocolError,    // a malformed answer, too many redirects, a scheme not allowed
    TooLarge,         // the body passed the cap
    Timeout,          // the deadline passed
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long statusCode = 0;
    std::string body;
    std::string error;  // the library's words for a failure

    // An answer with a 2xx status.
    bool Succeeded() const {
        return result == HttpResult::Success && statusCode >= 200 && statusCode < 300;
    }
};

class HttpClient : public ApplicationExtension {
public:
    explicit HttpClient(Application& app);
    ~HttpClient() override;

    static HttpClient& Current();

    // Never fails for the request's own reasons (they are in the response); a cancelled token ends
    // the task at once as cancelled and drops the transfer.
    Task<HttpResponse> Get(HttpRequest request, CancellationToken token = {});

    std::size_t activeRequests() const;
    // Moves every transfer on; the frame loop calls it once per frame.
    void Pump();
    void OnShutdown() override;

private:
    struct Impl;
    Application& app_;
    EventHandle hook_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
