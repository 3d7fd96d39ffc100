#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/world.h"
#include "engine/net/http_system.h"
#include "tests/loopback_server/loopback_server.h"

namespace vell::test {

// The world's client pointed at the loopback servers' test authority, loopback only.
inline engine::HttpClient& LoopbackClient() {
    engine::HttpClient& client = engine::HttpSystem::Current();
    engine::HttpClient::Settings settings;
    settings.caFile = loopback::LoopbackServer::CaFile();
    settings.hosts = engine::HostPolicy(engine::HostPolicy::Kind::LoopbackOnly);
    client.SetSettings(settings);
    return client;
}

// One frame of the manual clock; a request in flight is waited for first, so that its answer is
// drained on this very frame whatever the machine's speed.
inline void StepFrame(engine::World& world, engine::HttpClient& client) {
    if (client.Pending() > 0 && !client.WaitForResults(std::chrono::seconds(20)))
        ADD_FAILURE() << "no answer from the loopback server";
    world.StepFrames(1);
}

}  // namespace vell::test
