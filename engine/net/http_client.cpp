/*
 * Runs the main thread's side of the HTTP client. Send and Cancel put work in the shared queue and
 * wake the network thread, which puts its results in the same queue for Drain to hand out. The
 * callbacks stay in a map that only the calling thread touches, so it needs no lock, and a request
 * counts as live just as long as its entry is there.
 */
#include "engine/net/http_client.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/net/detail/network_queue.h"

namespace engine {
namespace {

// Unique across clients, so that an id kept past its world's client cancels nothing else.
std::atomic<uint64_t> g_nextId{1};

void InitCurlOnce() {
    static std::once_flag once;
    // If this throws, the flag stays unset and the next client tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not be initialised");
    });
}

}  // namespace

HttpClient::HttpClient(Settings settings)
    : _settings(std::make_shared<const Settings>(std::move(settings))),
      _queue(std::make_unique<detail::NetworkQueue>()) {
    InitCurlOnce();
}

HttpClient::~HttpClient() {
    Shutdown();
}

void HttpClient::SetSettings(Settings settings) {
    // Replaces the object rather than changing it: queued jobs share the old one, which the
    // network thread may be reading.
    _settings = std::make_shared<const Settings>(std::move(settings));
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCallback callback) {
    if (_shutDown) return {};
    if (!_thread.joinable()) StartThread();
    const HttpRequestId id{g_nextId.fetch_add(1, std::memory_order_relaxed)};
    _callbacks.emplace(id.value, std::move(callback));
    ++_sent;
    bool wake;
    {
        std::lock_guard lock(_queue->mutex);
        // The thread takes the whole queue at once: only the first entry needs to wake it.
        wake = _queue->jobs.empty() && _queue->cancels.empty();
        _queue->jobs.push_back({id, std::move(request), _settings});
    }
    if (wake) Wake();
    return id;
}

void HttpClient::Cancel(HttpRequestId id) {
    // Dropping the callback is what silences the request; the queued cancel only lets the network
    // thread stop working on it.
    if (!id || _callbacks.erase(id.value) == 0) return;
    bool wake;
    {
        std::lock_guard lock(_queue->mutex);
        wake = _queue->jobs.empty() && _queue->cancels.empty();
        _queue->cancels.push_back(id);
    }
    if (wake) Wake();
}

void HttpClient::Drain() {
    {
        std::lock_guard lock(_queue->mutex);
        // Moved out under the lock so that callbacks run without it: one that calls Send or Cancel
        // takes the same mutex.
        for (detail::HttpFinished& f : _queue->finished) _draining.push_back(std::move(f));
        _queue->finished.clear();
    }
    while (!_draining.empty()) {
        detail::HttpFinished finished = std::move(_draining.front());
        _draining.pop_front();
        auto it = _callbacks.find(finished.id.value);
        if (it == _callbacks.end()) continue;  // cancelled while on its way back
        HttpCallback callback = std::move(it->second);
        // Removed before the call, so a callback that throws or calls Drain again cannot run
        // twice. It was moved out first because a Send inside it may rearrange the map.
        _callbacks.erase(it);
        if (callback) callback(finished.result);
    }
}

bool HttpClient::WaitForResults(std::chrono::milliseconds limit) {
    // Results left over from a callback that threw are no longer in the queue, so waiting there
    // would miss them.
    if (!_draining.empty()) return true;
    std::unique_lock lock(_queue->mutex);
    return _queue->finishedReady.wait_for(lock, limit, [&] { return !_queue->finished.empty(); });
}

void HttpClient::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    _callbacks.clear();
    _draining.clear();
    // Without a thread no multi handle was made, so there is nothing to wake or free.
    if (!_thread.joinable()) return;
    {
        std::lock_guard lock(_queue->mutex);
        _queue->quit = true;
    }
    Wake();
    _thread.join();
    // Only after the join, as the network thread uses the multi handle until it ends.
    curl_multi_cleanup(_queue->multi);
    _queue->multi = nullptr;
    _queue->finished.clear();
}

void HttpClient::StartThread() {
    // Made before the thread starts, so that both the loop and Wake find it.
    _queue->multi = curl_multi_init();
    if (!_queue->multi) throw std::runtime_error("libcurl could not make a multi handle");
    _thread = std::thread([queue = _queue.get()] { detail::RunNetworkLoop(*queue); });
}

void HttpClient::Wake() {
    curl_multi_wakeup(_queue->multi);
}

}  // namespace engine
