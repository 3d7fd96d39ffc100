// The HTTP client on the browser's fetch: the browser does the waiting, so there is no network
// thread; fetch calls back between frames and the results wait in the queue for Drain, which
// keeps every callback on the main loop as on the desktop.
#include <emscripten/fetch.h>

#include <cstring>
#include <map>
#include <string_view>

#include "engine/net/http_client.h"

namespace engine {
namespace detail {

struct NetworkQueue {
    // What one running fetch needs to stay in place until it ends. It is held by unique_ptr so
    // that its address, handed to the fetch as userData, does not change.
    struct Flight {
        HttpClient* client = nullptr;
        NetworkQueue* queue = nullptr;
        HttpRequestId id;
        std::size_t maxBodyBytes = 0;
        std::vector<std::string> headerText;
        // Points into headerText, as name, value, name, value and a closing null.
        std::vector<const char*> headers;
        std::string body;
        emscripten_fetch_t* fetch = nullptr;
    };
    std::map<uint64_t, std::unique_ptr<Flight>> flights;
    std::deque<HttpFinished> finished;
};

}  // namespace detail

namespace {

// Starts at 1 because 0 is the empty id, and is shared by the clients so that their ids never
// coincide.
uint64_t g_nextId = 1;

// The host of an absolute http(s) address, or empty.
std::string_view HostOf(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return {};
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // The brackets stay, as HostPolicy expects: "[::1]:8080" gives "[::1]". Without a closing
    // bracket find returns npos, the 1 added wraps it to 0, and the empty result is refused by
    // Send.
    if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

// Turns an ended fetch into a result for Drain. No callback runs here; the request's own callback
// is looked up later by id.
void Finish(emscripten_fetch_t* fetch, bool arrived) {
    auto* flight = static_cast<detail::NetworkQueue::Flight*>(fetch->userData);
    HttpResult result;
    result.status = fetch->status;
    if (!arrived || fetch->status == 0) {
        result.networkError = true;
        result.error = "The request failed in the browser (refused, unreachable or too slow)";
        result.status = 0;
    } else if (static_cast<std::size_t>(fetch->numBytes) > flight->maxBodyBytes) {
        result.networkError = true;
        result.error =
            "The answer is longer than " + std::to_string(flight->maxBodyBytes) + " bytes";
    } else {
        // Copied, because closing the fetch below frees its data.
        result.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        if (fetch->status >= 400) {
            result.httpError = true;
            result.error = "HTTP status " + std::to_string(fetch->status);
        }
    }
    // Kept apart from the flight, which the erase at the end destroys.
    detail::NetworkQueue* queue = flight->queue;
    queue->finished.push_back({flight->id, std::move(result)});
    emscripten_fetch_close(fetch);
    queue->flights.erase(flight->id.value);
}

void Succeeded(emscripten_fetch_t* fetch) {
    Finish(fetch, true);
}

void Failed(emscripten_fetch_t* fetch) {
    // An answer with an error status still arrived; no status means no answer.
    Finish(fetch, fetch->status != 0);
}

}  // namespace

HttpClient::HttpClient(Settings settings)
    : _settings(std::make_shared<const Settings>(std::move(settings))),
      _queue(std::make_unique<detail::NetworkQueue>()) {}

HttpClient::~HttpClient() {
    Shutdown();
}

void HttpClient::SetSettings(Settings settings) {
    _settings = std::make_shared<const Settings>(std::move(settings));
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCallback callback) {
    if (_shutDown) return {};
    const HttpRequestId id{g_nextId++};
    _callbacks.emplace(id.value, std::move(callback));
    ++_sent;
    const std::string_view host = HostOf(request.url);
    // HostOf gives an empty host for a relative address or another scheme, so those are refused
    // under every policy.
    if (host.empty() || !_settings->hosts.Allows(host)) {
        HttpResult refused;
        refused.networkError = true;
        refused.error = host.empty() ? "Only http and https addresses are fetched"
                                     : "The host policy refuses " + std::string(host);
        // A refusal takes the same way as an answer, so the callback runs from Drain and never
        // inside Send, before the caller has the id.
        _queue->finished.push_back({id, std::move(refused)});
        return id;
    }
    auto flight = std::make_unique<detail::NetworkQueue::Flight>();
    flight->client = this;
    flight->queue = _queue.get();
    flight->id = id;
    flight->maxBodyBytes = _settings->maxBodyBytes;
    for (const HttpHeader& h : request.headers) {
        flight->headerText.push_back(h.name);
        flight->headerText.push_back(h.value);
    }
    // Only once headerText is complete: a later push_back could move the strings and leave these
    // pointers dangling. One header "Accept: text/plain" gives "Accept", "text/plain" and the
    // null.
    for (const std::string& text : flight->headerText) flight->headers.push_back(text.c_str());
    flight->headers.push_back(nullptr);
    // Moved into the flight because the fetch reads the body through a pointer, and request is
    // gone when Send returns.
    flight->body = std::move(request.body);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, request.method == HttpMethod::Post ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    const double timeout =
        request.timeoutSeconds > 0 ? request.timeoutSeconds : _settings->defaultTimeoutSeconds;
    // From seconds to whole milliseconds: 2.5 becomes 2500.
    attr.timeoutMSecs = static_cast<unsigned long>(timeout * 1000.0);
    attr.requestHeaders = flight->headers.data();
    if (request.method == HttpMethod::Post) {
        attr.requestData = flight->body.data();
        attr.requestDataSize = flight->body.size();
    }
    attr.onsuccess = Succeeded;
    attr.onerror = Failed;
    attr.userData = flight.get();
    detail::NetworkQueue::Flight* raw = flight.get();
    // The map owns the flight before the fetch starts, since Finish removes it by id. The raw
    // pointer is needed because flight is empty after the move.
    _queue->flights.emplace(id.value, std::move(flight));
    raw->fetch = emscripten_fetch(&attr, request.url.c_str());
    return id;
}

void HttpClient::Cancel(HttpRequestId id) {
    if (!id || _callbacks.erase(id.value) == 0) return;
    auto it = _queue->flights.find(id.value);
    // No flight means the request has already finished or was refused. Its result stays queued,
    // and Drain drops it for want of a callback.
    if (it == _queue->flights.end()) return;
    emscripten_fetch_close(it->second->fetch);
    _queue->flights.erase(it);
}

void HttpClient::Drain() {
    for (detail::HttpFinished& f : _queue->finished) _draining.push_back(std::move(f));
    _queue->finished.clear();
    // Takes each result off the list and its callback off the map before the call, so a callback
    // may send, cancel or shut down. If one throws, the rest wait in _draining for the next Drain.
    while (!_draining.empty()) {
        detail::HttpFinished finished = std::move(_draining.front());
        _draining.pop_front();
        auto it = _callbacks.find(finished.id.value);
        if (it == _callbacks.end()) continue;
        HttpCallback callback = std::move(it->second);
        _callbacks.erase(it);
        if (callback) callback(finished.result);
    }
}

bool HttpClient::WaitForResults(std::chrono::milliseconds) {
    // The browser answers only between frames: waiting here would never see one.
    return !_draining.empty() || !_queue->finished.empty();
}

void HttpClient::Shutdown() {
    if (_shutDown) return;
    // Set first, so from here on Send refuses and a second Shutdown, such as the destructor's,
    // does nothing.
    _shutDown = true;
    _callbacks.clear();
    _draining.clear();
    for (auto& [id, flight] : _queue->flights) emscripten_fetch_close(flight->fetch);
    _queue->flights.clear();
    _queue->finished.clear();
}

// The class declares this for both platforms; here no thread is ever started, and Send hands its
// work straight to the browser.
void HttpClient::StartThread() {}

void HttpClient::Wake() {}

}  // namespace engine
