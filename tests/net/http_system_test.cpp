/*
 * Checks how the HTTP client is tied to a world: stepping a frame delivers finished answers, and
 * destroying the world discards requests still under way. No test calls Drain here, so a callback
 * can come from the world alone.
 */
#include "engine/net/http_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/world.h"
#include "tests/loopback_server/loopback_server.h"

namespace {

using namespace std::chrono_literals;

TEST(HttpSystem, AnswersCallBackAtTheStartOfTheNextFrame) {
    loopback::LoopbackServer server;
    engine::World world;
    engine::HttpClient& client = engine::HttpSystem::Current();
    EXPECT_EQ(&client, &engine::HttpSystem::Current());
    int calls = 0;
    engine::HttpRequest request;
    request.url = server.Url("/frame");
    client.Send(request, [&](const engine::HttpResult& result) {
        EXPECT_TRUE(result.Succeeded());
        ++calls;
    });
    // The answer is in before the frame is stepped, so a single frame has to deliver it.
    ASSERT_TRUE(client.WaitForResults(20s));
    EXPECT_EQ(calls, 0);  // waiting for a frame
    world.StepFrames(1);
    EXPECT_EQ(calls, 1);
    world.StepFrames(1);
    // A delivered result is gone from the queue; another frame does not repeat it.
    EXPECT_EQ(calls, 1);
}

TEST(HttpSystem, TheWorldsEndDropsWhatIsInFlight) {
    loopback::LoopbackServer server;
    loopback::Reply held;
    held.held = true;
    server.Script({held});
    bool called = false;
    {
        engine::World world;
        engine::HttpRequest request;
        request.url = server.Url("/held");
        engine::HttpSystem::Current().Send(request,
                                           [&](const engine::HttpResult&) { called = true; });
        ASSERT_TRUE(server.WaitForRequests(1, 20s));
    }
    // The world has ended while the server still held the reply, so nothing is left to deliver it.
    server.ReleaseHeld();
    EXPECT_FALSE(called);
}

}  // namespace
