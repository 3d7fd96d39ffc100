/*
 * Decides whether a host may be contacted, from a kind fixed when the policy is made.
 * FromEnvironment picks that kind from a process-wide flag first and the environment variable
 * second, and Allows applies it, judging loopback by the literal alone with no name lookup.
 */
#include "engine/net/host_policy.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {
bool g_refuseAll = false;
}  // namespace

void HostPolicy::RefuseEveryHost() {
    // Policies made earlier keep their kind; only later calls of FromEnvironment see the flag.
    g_refuseAll = true;
}

HostPolicy HostPolicy::FromEnvironment() {
    if (g_refuseAll) return HostPolicy(Kind::NoHost);
    const char* value = std::getenv(kEnvironmentVariable);
    // The match is exact: unset, "Loopback" or another value gives AnyHost.
    if (value && std::string_view(value) == "loopback") return HostPolicy(Kind::LoopbackOnly);
    return HostPolicy(Kind::AnyHost);
}

bool HostPolicy::Allows(std::string_view host) const {
    if (_kind == Kind::NoHost) return false;
    return _kind == Kind::AnyHost || IsLoopbackLiteral(host);
}

bool HostPolicy::IsLoopbackLiteral(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        // Copied because inet_pton needs a terminated string, which a view does not promise.
        // "[::1]" becomes "::1"; "[]" becomes empty and is rejected.
        const std::string inner(host.substr(1, host.size() - 2));
        in6_addr address{};
        return inet_pton(AF_INET6, inner.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    const std::string text(host);
    in_addr address{};
    // inet_pton takes only the dotted quad, not the shorthands a resolver would expand.
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace engine
