#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <thread>
#include <unordered_map>

#include "engine/net/http_client_settings.h"
#include "engine/net/http_request.h"

namespace engine {

namespace detail {
struct NetworkQueue;
struct HttpFinished {
    HttpRequestId id;
    HttpResult result;
};
}  // namespace detail

// HTTP over a network thread of its own: the main thread only queues requests and cancels, the
// thread waits on the sockets, and finished results come back through a queue that Drain empties,
// so every callback runs on the thread that calls Drain (the main one, once a frame). Pumping the
// transfers on the main loop instead cost microseconds per request in flight every frame and
// milliseconds per TLS connection opened.
//
// Only http and https; at most kMaxRedirects redirects, each checked against the host policy, and
// never from https back to http. The thread starts with the first request.
class HttpClient {
public:
    using Settings = HttpClientSettings;
    static constexpr int kMaxRedirects = 5;

    explicit HttpClient(Settings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Requests sent from now on use them; those in flight keep theirs.
    void SetSettings(Settings settings);
    const Settings& GetSettings() const { return *_settings; }

    // An empty id (and never a callback) once the client has shut down.
    HttpRequestId Send(HttpRequest request, HttpCallback callback);
    // Nothing calls back for the request after this, even if its answer is already on the way.
    void Cancel(HttpRequestId id);
    // Runs the callbacks of the requests finished since the last call.
    void Drain();
    // Blocks until a finished request waits for Drain or the limit passes, for tests and tools
    // that must wait for the network without spinning. True when one waits.
    bool WaitForResults(std::chrono::milliseconds limit);

    // Sent and neither called back nor cancelled.
    std::size_t Pending() const { return _callbacks.size(); }
    // Requests sent since the client was made.
    uint64_t SentCount() const { return _sent; }

    // Drops every request without calling back and joins the network thread at once; later
    // requests are refused. Also done by the destructor.
    void Shutdown();

private:
    void StartThread();
    void Wake();

    std::shared_ptr<const Settings> _settings;
    std::unique_ptr<detail::NetworkQueue> _queue;
    std::thread _thread;
    std::unordered_map<uint64_t, HttpCallback> _callbacks;
    // Taken from the queue, not yet called back: a callback that throws leaves the rest here.
    std::deque<detail::HttpFinished> _draining;
    uint64_t _sent = 0;
    bool _shutDown = false;
};

}  // namespace engine
