// Goals: with fifty HTTPS requests started in one frame against a server that holds its answers
// 1.5 s, the HTTP client costs the main thread (starting, draining, completions) at most 20 us a
// frame at the median and 1 ms in the worst frame, and every completion runs on the main thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/net/http_client.h"
#include "tests/loopback_server/loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRequests = 50;
// One frame at 60 Hz in whole microseconds, since 1/60 s is about 16,666.7 us.
constexpr auto kFrame = std::chrono::microseconds(16667);

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Paces real frames but times only the client's calls in each, so the sleep between frames stays
// out of the costs. The 1.5 s hold spans about 90 frames, in which draining has next to nothing to
// do, and these quiet frames dominate the median.
void HttpsBurstMainThreadCost(benchmark::State& state) {
    loopback::LoopbackServer server(loopback::Tls::Trusted);
    loopback::Reply held;
    held.delay = 1500ms;
    held.body = R"({"geoplugin_countryCode":"DE"})";
    server.SetFallback(held);

    engine::HttpClient::Settings settings;
    settings.caFile = loopback::LoopbackServer::CaFile();
    settings.hosts = engine::HostPolicy(engine::HostPolicy::Kind::LoopbackOnly);

    std::vector<double> costs;
    int onMainThread = 0;
    int failed = 0;
    int frames = 0;
    for (auto _ : state) {
        engine::HttpClient client(settings);
        const std::thread::id mainThread = std::this_thread::get_id();
        int completed = 0;
        engine::HttpRequest request;
        request.url = server.Url("/burst");
        request.timeoutSeconds = 10;
        Clock::time_point frameStart = Clock::now();
        // The cap is 900 frames, about 15 s. That is longer than the 10 s request timeout, so a
        // request that times out still has frames left in which to report its failure.
        for (int frame = 0; completed < kRequests && frame < 60 * 15; ++frame) {
            const Clock::time_point begin = Clock::now();
            if (frame == 0)
                for (int i = 0; i < kRequests; ++i)
                    client.Send(request, [&](const engine::HttpResult& result) {
                        ++completed;
                        onMainThread += std::this_thread::get_id() == mainThread ? 1 : 0;
                        failed += result.Succeeded() ? 0 : 1;
                    });
            client.Drain();
            costs.push_back(Microseconds(Clock::now() - begin));
            ++frames;
            // The deadline moves by a fixed step from the previous deadline, not from the current
            // time, so a late wake-up doesn't add up over the frames.
            frameStart += kFrame;
            std::this_thread::sleep_until(frameStart);
        }
    }
    // The costs of all iterations are pooled and sorted, so the median is the middle element and
    // the worst frame the last. With 270 frames the median is costs[135].
    std::sort(costs.begin(), costs.end());
    const double iterations = static_cast<double>(state.iterations());
    state.counters["median_frame_us"] = costs[costs.size() / 2];
    state.counters["worst_frame_us"] = costs.back();
    state.counters["frames"] = frames / iterations;
    state.counters["completed_on_main"] = onMainThread / iterations;
    state.counters["failed"] = failed / iterations;
}
BENCHMARK(HttpsBurstMainThreadCost)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
