#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace loopback {

// What the server does with one request.
struct Reply {
    enum class Ending {
        Complete,
        // The connection closes before a byte of the answer is sent.
        CloseWithoutAnswer,
        // Headers announce the whole body, half of it is sent, the connection closes.
        Truncated,
        // The body goes out chunked, with no length announced.
        Chunked,
    };

    int status = 200;
    std::string body = "ok";
    std::vector<std::pair<std::string, std::string>> headers;
    // Held this long before answering; the server's end or ReleaseHeld cuts it short.
    std::chrono::milliseconds delay{0};
    // Held until ReleaseHeld or the server's end.
    bool held = false;
    Ending ending = Ending::Complete;

    static Reply Status(int status, std::string body = "");
    static Reply Redirect(std::string location, int status = 302);
    static Reply Close();
};

enum class Tls {
    None,
    // A certificate for 127.0.0.1 from the test authority (TestCertificates::CaFile).
    Trusted,
    // For 127.0.0.1, from an authority no client trusts.
    UntrustedAuthority,
    // From the test authority, for another name.
    WrongName,
};

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string Header(std::string_view name) const;
};

// An HTTP or HTTPS server on 127.0.0.1 at a port the system picks, answering from a script: each
// request takes the next scripted reply, and the fallback once the script is used up. It logs
// every request. Answers run on threads of their own, so held ones do not block the others.
class LoopbackServer {
public:
    explicit LoopbackServer(Tls tls = Tls::None);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:port" + path (https with TLS).
    std::string Url(std::string_view path = "/") const;

    // The next requests take these replies in order, instead of what was left of the last script.
    void Script(std::vector<Reply> replies);
    void SetFallback(Reply reply);
    void ReleaseHeld();

    std::vector<LoggedRequest> Requests() const;
    std::size_t RequestCount() const;
    // Waits until that many requests have arrived or the limit passes; true when they have.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    // The file a client must trust to reach a Tls::Trusted server.
    static std::string CaFile();

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    Reply Next();
    // Waits out a delay or a hold; false when the server is going away.
    bool Hold(const Reply& reply);
    void CloseConnection(int remotePort) const;

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<bool> _listenEnded{false};
    int _port = 0;
    bool _https = false;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<Reply> _script;
    Reply _fallback;
    std::vector<LoggedRequest> _log;
    std::uint64_t _releases = 0;
    bool _stopping = false;
};

}  // namespace loopback
