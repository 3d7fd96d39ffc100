/*
 * Checks which host strings a loopback-only policy admits, beside a policy that admits any host,
 * and which kind the test environment selects.
 */
#include "engine/net/host_policy.h"

#include <gtest/gtest.h>

namespace {

using engine::HostPolicy;

TEST(HostPolicy, LoopbackOnlyTakesLoopbackLiteralsAndNoNames) {
    struct Case {
        const char* host;
        bool loopback;
    };
    // Spelling counts: the IPv6 loopback passes in brackets but not bare, and shortened or
    // hexadecimal forms of the IPv4 one are refused, as is the name localhost.
    const Case cases[] = {
        {"127.0.0.1", true},
        {"127.45.6.7", true},
        {"[::1]", true},
        {"localhost", false},
        {"128.0.0.1", false},
        {"10.0.0.1", false},
        {"127.0.0.1.example", false},
        {"127.1", false},
        {"0x7f.0.0.1", false},
        {"[::2]", false},
        {"::1", false},
        {"", false},
        {"example.com", false},
    };
    const HostPolicy loopback(HostPolicy::Kind::LoopbackOnly);
    const HostPolicy any(HostPolicy::Kind::AnyHost);
    for (const Case& c : cases) {
        EXPECT_EQ(loopback.Allows(c.host), c.loopback) << c.host;
        EXPECT_TRUE(any.Allows(c.host)) << c.host;
    }
}

TEST(HostPolicy, TheTestRunnerKeepsEverySuiteOnTheLoopback) {
    EXPECT_EQ(HostPolicy::FromEnvironment().GetKind(), HostPolicy::Kind::LoopbackOnly);
}

}  // namespace
