#pragma once

#include <string_view>

namespace engine {

// Which hosts the HTTP client may reach. Under LoopbackOnly any other host fails at once as a
// network error, before any name lookup, so a test that forgot to point a service at its local
// server fails visibly instead of reaching out.
class HostPolicy {
public:
    enum class Kind { AnyHost, LoopbackOnly, NoHost };

    // The environment variable that turns LoopbackOnly on for a whole process ("loopback");
    // the test runner sets it for every suite.
    static constexpr const char* kEnvironmentVariable = "VG_HTTP_HOSTS";

    constexpr HostPolicy() = default;
    constexpr explicit HostPolicy(Kind kind) : _kind(kind) {}
    static HostPolicy FromEnvironment();
    // Every policy read from the environment after this refuses every host: a replay of a
    // recorded run asks nothing of the network.
    static void RefuseEveryHost();

    Kind GetKind() const { return _kind; }
    // host as it appears in an address: a name, an IPv4 literal or a bracketed IPv6 literal.
    bool Allows(std::string_view host) const;
    // 127.0.0.0/8 and ::1, written as literals; names (even "localhost") do not count.
    static bool IsLoopbackLiteral(std::string_view host);

private:
    Kind _kind = Kind::AnyHost;
};

}  // namespace engine
