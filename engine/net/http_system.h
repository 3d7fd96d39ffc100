#pragma once

#include "engine/core/system.h"
#include "engine/net/http_client.h"

namespace engine {

// The world's HTTP client: requests finished since the last frame call back at the start of the
// next one, on the main thread. The world's end drops what is still in flight, unanswered.
class HttpSystem final : public System {
public:
    // The current world's client, made with its first use.
    static HttpClient& Current();

    HttpClient& Client() { return _client; }
    void OnBeginFrame() override { _client.Drain(); }

private:
    HttpClient _client;
};

}  // namespace engine
