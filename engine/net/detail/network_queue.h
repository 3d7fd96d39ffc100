#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/net/http_client.h"

namespace engine::detail {

struct HttpJob {
    HttpRequestId id;
    HttpRequest request;
    std::shared_ptr<const HttpClientSettings> settings;
};

// What the main thread and the network thread share. Everything but the multi handle is under
// the mutex; the main thread only wakes the multi handle, which is safe from any thread, and
// makes and frees it while the network thread is not running.
struct NetworkQueue {
    std::mutex mutex;
    std::condition_variable finishedReady;
    std::vector<HttpJob> jobs;
    std::vector<HttpRequestId> cancels;
    std::vector<HttpFinished> finished;
    bool quit = false;
    CURLM* multi = nullptr;
};

// The network thread's body: runs until the queue says quit, then drops every transfer.
void RunNetworkLoop(NetworkQueue& queue);

}  // namespace engine::detail
