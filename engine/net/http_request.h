#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // http:// or https:// only.
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;  // sent with a POST
    // The whole request, redirects included, must end within this many seconds; 0 or less takes
    // the client's default (there is always a limit).
    double timeoutSeconds = 0;
};

struct HttpResult {
    // No complete answer came: refused, unreachable, too slow, cut short, over the body cap, a
    // failed certificate check, an address or redirect the client refuses.
    bool networkError = false;
    // An answer with a status of 400 or more.
    bool httpError = false;
    // Why it failed; empty when it did not.
    std::string error;
    // The last answer's status; 0 when none came.
    long status = 0;
    std::string body;

    bool Succeeded() const { return !networkError && !httpError; }
};

// Called on the main thread, once, unless the request was cancelled first.
using HttpCallback = std::function<void(const HttpResult&)>;

// Names one request for Cancel; ids are unique for the program's life, so a stale id cancels
// nothing else. The empty id names none.
struct HttpRequestId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(HttpRequestId, HttpRequestId) = default;
};

}  // namespace engine
