#include "tests/loopback_server/loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <strings.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "tests/loopback_server/test_certificates.h"

namespace loopback {
namespace {

// Enough workers that a benchmark's fifty held answers do not queue behind one another.
constexpr std::size_t kWorkers = 72;

// Gives the port in host byte order. Other socket families, such as Unix sockets, give -1, which
// matches no real port.
int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// identity points into the process-wide certificates. All the TLS cases set it, so it is not null
// when the SSL server is made.
std::unique_ptr<httplib::Server> MakeServer(Tls tls) {
    const TestCertificates& certificates = TestCertificates::Get();
    const Identity* identity = nullptr;
    switch (tls) {
        case Tls::None:
            return std::make_unique<httplib::Server>();
        case Tls::Trusted:
            identity = &certificates.Trusted();
            break;
        case Tls::UntrustedAuthority:
            identity = &certificates.UntrustedAuthority();
            break;
        case Tls::WrongName:
            identity = &certificates.WrongName();
            break;
    }
    return std::make_unique<httplib::SSLServer>(identity->certificate.get(), identity->key.get());
}

}  // namespace

// The body given here replaces the default "ok", so Status(404) answers with an empty body.
Reply Reply::Status(int status, std::string body) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

Reply Reply::Redirect(std::string location, int status) {
    Reply reply = Status(status);
    reply.headers.emplace_back("Location", std::move(location));
    return reply;
}

Reply Reply::Close() {
    Reply reply;
    reply.ending = Ending::CloseWithoutAnswer;
    return reply;
}

// Names match without regard to case and the first match wins. The sizes are compared first
// because strncasecmp alone would take "Host-Extra" for "Host". A missing header and an empty one
// both give an empty string.
std::string LoggedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    return {};
}

LoopbackServer::LoopbackServer(Tls tls) : _server(MakeServer(tls)), _https(tls != Tls::None) {
    // A client that hangs up mid-answer must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    if (!_server->is_valid()) throw std::runtime_error("loopback server: not valid");
    // The server takes ownership of the pool it gets from this function.
    _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // One request per connection: an idle kept-alive connection would hold the server's end for
    // seconds.
    _server->set_keep_alive_max_count(1);
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    // A method with no handler, such as PUT, never reaches Handle: it is not logged and uses up no
    // scripted reply.
    _server->Get(".*", handler);
    _server->Post(".*", handler);
    // The port is settled before the thread starts and does not change afterwards, so handlers
    // read _port without the lock.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("loopback server: no port");
    // Bound and listening already: connections wait in the backlog until the loop runs.
    _thread = std::thread([this] {
        _server->listen_after_bind();
        // Set however the loop ends. If listening fails at once, is_running never turns true, and
        // the destructor relies on this flag to stop waiting.
        _listenEnded = true;
    });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so a handler between testing its condition and falling asleep cannot
        // miss it. Handlers must be let go before the join, since the loop waits for its workers
        // to finish.
        _stopping = true;
    }
    _changed.notify_all();
    // stop() before the loop has begun would be lost, and the loop would never end.
    while (!_server->is_running() && !_listenEnded) std::this_thread::yield();
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return std::string(_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) +
           std::string(path);
}

void LoopbackServer::Script(std::vector<Reply> replies) {
    std::lock_guard lock(_mutex);
    _script.assign(std::make_move_iterator(replies.begin()),
                   std::make_move_iterator(replies.end()));
}

void LoopbackServer::SetFallback(Reply reply) {
    std::lock_guard lock(_mutex);
    _fallback = std::move(reply);
}

void LoopbackServer::ReleaseHeld() {
    {
        std::lock_guard lock(_mutex);
        // A count rather than a flag: Hold compares it with the value it found on entry. Handlers
        // that entered at 2 leave when it becomes 3, while one that enters at 3 waits for the next
        // release.
        ++_releases;
    }
    _changed.notify_all();
}

std::vector<LoggedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _log;
}

std::size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return _log.size();
}

bool LoopbackServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(_mutex);
    // The condition is tested before waiting, so requests that have already arrived return true at
    // once.
    return _changed.wait_for(lock, limit, [&] { return _log.size() >= count; });
}

std::string LoopbackServer::CaFile() {
    return TestCertificates::Get().CaFile();
}

// The caller must hold _mutex. A scripted reply is moved out and gone; the fallback is copied and
// can serve again.
Reply LoopbackServer::Next() {
    if (_script.empty()) return _fallback;
    Reply reply = std::move(_script.front());
    _script.pop_front();
    return reply;
}

// held takes precedence over delay, and with neither the call does not wait. Waiting gives up the
// mutex, so other requests are logged and answered meanwhile. Once the server is stopping, the
// result is false without a wait.
bool LoopbackServer::Hold(const Reply& reply) {
    std::unique_lock lock(_mutex);
    const std::uint64_t releases = _releases;
    auto over = [&] { return _stopping || _releases != releases; };
    if (reply.held)
        _changed.wait(lock, over);
    else if (reply.delay.count() > 0)
        _changed.wait_for(lock, reply.delay, over);
    return !_stopping;
}

void LoopbackServer::Handle(const httplib::Request& request, httplib::Response& response) {
    Reply reply;
    {
        // Logging and taking the reply share one lock, so concurrent requests take replies in the
        // order they are logged.
        std::lock_guard lock(_mutex);
        LoggedRequest logged{request.method, request.path, request.body, {}};
        for (const auto& [key, value] : request.headers) logged.headers.emplace_back(key, value);
        _log.push_back(std::move(logged));
        reply = Next();
    }
    // Waiters are told before the hold, so a test can see that a request has arrived while its
    // answer is still held back.
    _changed.notify_all();
    if (!Hold(reply) || reply.ending == Reply::Ending::CloseWithoutAnswer) {
        CloseConnection(request.remote_port);
        return;
    }
    response.status = reply.status;
    for (const auto& [key, value] : reply.headers) response.set_header(key, value);
    switch (reply.ending) {
        case Reply::Ending::Complete:
        case Reply::Ending::CloseWithoutAnswer:
            response.set_content(reply.body, "text/plain");
            break;
        case Reply::Ending::Truncated:
            // The provider runs after Handle has returned, so it keeps its own copy of the body.
            // The full size goes into the headers, but for "ok" just one of the two bytes is sent.
            response.set_content_provider(
                reply.body.size(), "text/plain",
                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size() / 2);
                    return false;  // the rest never comes: the server drops the connection
                });
            break;
        case Reply::Ending::Chunked:
            response.set_chunked_content_provider(
                "text/plain", [body = reply.body](std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size());
                    // Sends the closing chunk, without which the client would go on waiting for
                    // more.
                    sink.done();
                    return true;
                });
            break;
    }
}

// The server library hands a handler no socket, so the connection is found by its two ends among
// the process's sockets and shut: the client sees the connection end with no answer, and the
// server's own attempt to answer fails quietly.
void LoopbackServer::CloseConnection(int remotePort) const {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localSize = sizeof(local);
        socklen_t peerSize = sizeof(peer);
        // Plain files fail the first call, and the listening socket, which has no peer, fails the
        // second.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        // A client in this same process has the two ports the other way round. With the server on
        // 40000 and the client on 51000, only the accepted socket is local 40000 and peer 51000.
        // It is shut down but not closed, because the library still owns the descriptor.
        if (PortOf(local) == _port && PortOf(peer) == remotePort) ::shutdown(fd, SHUT_RDWR);
    }
}

}  // namespace loopback
