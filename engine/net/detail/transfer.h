#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/detail/network_queue.h"

namespace engine::detail {

// One request on the network thread: its easy handle, the body read so far and the hops of its
// redirects. Redirects are followed here rather than by libcurl so that every hop passes the
// scheme and host checks before anything is looked up.
class Transfer {
public:
    using Clock = std::chrono::steady_clock;

    Transfer(HttpJob job, Clock::time_point now);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpRequestId Id() const { return _id; }
    CURL* Easy() const { return _easy; }

    // Prepares the easy handle for the current address: nothing when it is ready to be added to
    // the multi handle, the failure when the address is refused.
    std::optional<HttpResult> Begin(Clock::time_point now);
    // After libcurl ended the current hop: the result, or nothing when the handle has been
    // prepared for a redirect and must be added again.
    std::optional<HttpResult> Complete(CURLcode code, Clock::time_point now);

private:
    static size_t Write(char* data, size_t size, size_t count, void* user);
    static HttpResult Failure(std::string error, long status = 0);
    std::optional<HttpResult> Redirect(long status, const char* location, Clock::time_point now);

    HttpRequestId _id;
    HttpRequest _request;
    std::shared_ptr<const HttpClientSettings> _settings;
    Clock::time_point _deadline;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    std::string _host;  // of the current hop
    std::string _body;
    char _errorText[CURL_ERROR_SIZE] = {};
    int _redirects = 0;
    bool _overCap = false;
    bool _wasHttps = false;
};

}  // namespace engine::detail
