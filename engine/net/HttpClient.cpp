/*
 * Drives HTTP GET transfers through one curl multi handle. Get configures an easy handle, adds it
 * to the multi handle and returns a task; Pump, run at Stage::Update, moves the transfers on and
 * completes those tasks. Cancellation, completion and shutdown all mark a transfer as dropped, and
 * DropFinished later frees its handle and erases it. The Transfer must stay at one address while
 * its handle lives, because curl keeps raw pointers to it.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/task/CompletionSource.h"

namespace engine::net {
namespace {

void GlobalInit() {
    // The curl global setup runs once per process, however many clients are constructed.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Held by shared_ptr in the transfer list; the cancellation callback has only a weak reference. A
// null easy handle marks an entry that can be erased.
struct Transfer {
    CURL* easy = nullptr;
    HttpRequest request;
    CompletionSource<HttpResponse> completion;
    std::string body;
    bool tooLarge = false;
    bool dropped = false;  // cancelled: its task has ended, the handle goes at the next pump
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so the body never passes the cap. With a cap of 65536 and 60000
    // bytes held, a chunk of 8192 would make 68192 and is refused; reaching exactly 65536 is
    // accepted.
    if (t->body.size() + n > t->request.maxResponseBytes) {
        t->tooLarge = true;
        return 0;  // makes the library stop the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

HttpResult Classify(CURLcode code) {
    switch (code) {
        // Covers any HTTP status, 404 included, since curl reports only whether the transfer
        // itself worked.
        case CURLE_OK:
            return HttpResult::Success;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpResult::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpResult::TooLarge;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return HttpResult::TlsError;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpResult::ConnectionError;
        // Takes in what has no case of its own, such as too many redirects or an unsupported
        // scheme.
        default:
            return HttpResult::ProtocolError;
    }
}

bool IsHttps(const std::string& url) {
    return url.size() >= 8 &&
           std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> transfers;
    // True while Pump is inside curl, so that a nested call returns at once.
    bool pumping = false;

    void Remove(Transfer& t) {
        // An easy handle must leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    void DropFinished() {
        // Two passes: handles are released first, then entries without one are erased.
        for (auto& t : transfers)
            if (t->dropped && t->easy) Remove(*t);
        std::erase_if(transfers, [](const auto& t) { return t->easy == nullptr; });
    }
};

HttpClient::HttpClient(Application& app) : app_(app), impl_(std::make_unique<Impl>()) {
    GlobalInit();
    impl_->multi = curl_multi_init();
    if (!impl_->multi) throw std::runtime_error("The HTTP client could not be created.");
    hook_ = app_.AddStageCallback(
        Stage::Update, [this] { Pump(); }, StageOrder::Network);
}

HttpClient::~HttpClient() {
    // Easy handles must be gone before the multi handle is cleaned up, and the hook must go
    // because it captures this.
    OnShutdown();
    app_.RemoveStageCallback(Stage::Update, hook_);
    curl_multi_cleanup(impl_->multi);
}

HttpClient& HttpClient::Current() { return Application::Current().GetExtension<HttpClient>(); }

std::size_t HttpClient::activeRequests() const {
    return static_cast<std::size_t>(std::count_if(impl_->transfers.begin(), impl_->transfers.end(),
                                                  [](const auto& t) { return !t->dropped; }));
}

Task<HttpResponse> HttpClient::Get(HttpRequest request, CancellationToken token) {
    // Answered before any handle exists, so there is nothing to release.
    if (token.IsCancellationRequested()) return FromCanceled<HttpResponse>();
    auto owned = std::make_shared<Transfer>();
    Transfer& t = *owned;
    t.request = std::move(request);
    t.easy = curl_easy_init();
    if (!t.easy) {
        HttpResponse failed;
        failed.error = "The HTTP request could not be created.";
        // The result keeps its default, ConnectionError, so the caller sees an ordinary failed
        // response.
        return FromResult(std::move(failed));
    }
    const HttpRequest& r = t.request;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves https once a request started there.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(r.url) ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.maxRedirects > 0 ? 1L : 0L);
    // Clamped because curl reads -1 as unlimited redirects.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(r.maxRedirects, 0)));
    // Clamped because curl reads 0 as no timeout; a request for 0 gets 1 ms.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(r.timeoutMilliseconds, 1)));
    // Stops early when the size is announced up front; WriteBody enforces the cap on bytes that
    // really arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!r.caBundle.empty()) {
        curl_easy_setopt(e, CURLOPT_CAINFO, r.caBundle.c_str());
        // Clears the default certificate directory, so that only the given bundle counts.
        curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Lets Pump find the Transfer from a finished handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_multi_add_handle(impl_->multi, e);

    Task<HttpResponse> task = t.completion.task();
    // The cancellation may come from anywhere on the main thread, even from inside a pump, and
    // long after the transfer has gone: the task ends at once, the handle goes at the next pump.
    token.Register([weak = std::weak_ptr<Transfer>(owned)] {
        // The weak reference lets the transfer be freed while the token lives on; an already
        // finished one is left alone.
        auto transfer = weak.lock();
        if (!transfer || transfer->dropped) return;
        transfer->dropped = true;
        transfer->completion.TrySetCanceled();
    });
    impl_->transfers.push_back(std::move(owned));
    return task;
}

void HttpClient::Pump() {
    Impl& impl = *impl_;
    if (impl.pumping) return;
    impl.pumping = true;
    // Cancelled transfers leave before curl runs, so no more work is done for them.
    impl.DropFinished();
    if (!impl.transfers.empty()) {
        int running = 0;
        curl_multi_perform(impl.multi, &running);
        std::vector<std::pair<CompletionSource<HttpResponse>, HttpResponse>> finished;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t || t->dropped) continue;
            HttpResponse response;
            const CURLcode code = msg->data.result;
            // The flag is tested first because a body stopped by WriteBody ends as a write error,
            // which Classify would call ProtocolError.
            response.result = t->tooLarge ? HttpResult::TooLarge : Classify(code);
            if (response.result == HttpResult::TooLarge)
                response.error = "The answer is larger than allowed.";
            else if (code != CURLE_OK) response.error = curl_easy_strerror(code);
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
            if (response.result == HttpResult::Success) response.body = std::move(t->body);
            // From here a late cancellation does nothing, so the result stands.
            t->dropped = true;
            finished.emplace_back(t->completion, std::move(response));
        }
        // Waits until the message loop is over, since removing a handle invalidates messages curl
        // has returned. The completions were already moved into finished, so they survive the
        // erase.
        impl.DropFinished();
        // Completions run last, outside the pump: an awaiter may start new requests or cancel
        // others.
        impl.pumping = false;
        for (auto& [completion, response] : finished) completion.TrySetResult(std::move(response));
        return;
    }
    impl.pumping = false;
}

void HttpClient::OnShutdown() {
    for (auto& t : impl_->transfers) {
        // Transfers already dropped are skipped, so calling this again from the destructor cancels
        // nothing twice.
        if (!t->dropped) {
            t->dropped = true;
            t->completion.TrySetCanceled();
        }
    }
    impl_->DropFinished();
}

}  // namespace engine::net
