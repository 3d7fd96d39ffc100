/*
 * Runs the HTTP client against scripted servers on the loopback and checks the result flags, time
 * limits, redirects, refused addresses, cancelling and shutdown. A test scripts a server's
 * replies, sends a request and, mostly through Fetch, waits and drains until the callback has run.
 * Results wait inside the client until Drain, which is what lets a test cancel a request that has
 * already been answered. Where the client's view is not enough, the server's log of requests shows
 * what really went over the wire.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/loopback_server/loopback_server.h"

namespace {

using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResult;
using loopback::LoopbackServer;
using loopback::Reply;
using loopback::Tls;
using namespace std::chrono_literals;

// Generous: only a broken client waits this long.
constexpr auto kPatience = 20s;

// The CA file lets the client accept the trusted test server, and the host policy keeps requests
// on this machine. The cap of 1000 bytes is what the body sizes in ScriptedRepliesSetTheFlags are
// chosen around, so the two must change together.
HttpClient::Settings TestSettings() {
    HttpClient::Settings settings;
    settings.caFile = LoopbackServer::CaFile();
    settings.hosts = engine::HostPolicy(engine::HostPolicy::Kind::LoopbackOnly);
    settings.maxBodyBytes = 1000;
    return settings;
}

// Servers are made on demand and shared by the requests of one test. They are declared after the
// client, so they are destroyed before it.
class HttpClientTest : public ::testing::Test {
protected:
    // Starts one server for each TLS mode at its first use. The map holds pointers, so a reference
    // handed out earlier stays good when another server is added.
    LoopbackServer& Server(Tls tls) {
        std::unique_ptr<LoopbackServer>& server = _servers[tls];
        if (!server) server = std::make_unique<LoopbackServer>(tls);
        return *server;
    }

    // Sends and waits for the callback, which Drain must run on this thread.
    HttpResult Fetch(HttpRequest request) {
        std::optional<HttpResult> result;
        std::thread::id calledOn;
        client.Send(std::move(request), [&](const HttpResult& r) {
            result = r;
            calledOn = std::this_thread::get_id();
        });
        // The wait is cut into slices of 100 ms so that the deadline gets checked; Drain then runs
        // callbacks that are due. The loop ends when the callback has filled result or after
        // kPatience.
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        while (!result && std::chrono::steady_clock::now() < giveUp) {
            client.WaitForResults(100ms);
            client.Drain();
        }
        // ASSERT macros cannot be used in a function that returns a value, so this records the
        // failure and hands back an empty result.
        if (!result) {
            ADD_FAILURE() << "no answer for " << request.url;
            return {};
        }
        // Callbacks belong to the thread that drains, so callers need no locks around what they
        // capture.
        EXPECT_EQ(calledOn, std::this_thread::get_id());
        return *result;
    }

    HttpClient client{TestSettings()};

private:
    std::map<Tls, std::unique_ptr<LoopbackServer>> _servers;
};

Reply Bytes(std::size_t count, Reply::Ending ending = Reply::Ending::Complete) {
    Reply reply = Reply::Status(200, std::string(count, 'x'));
    reply.ending = ending;
    return reply;
}

Reply Delayed(std::chrono::milliseconds delay) {
    Reply reply;
    reply.delay = delay;
    return reply;
}

TEST_F(HttpClientTest, ScriptedRepliesSetTheFlags) {
    // A port nothing listens on: a server's, once it has gone.
    const std::string refusedUrl = LoopbackServer().Url("/");
    // The two flags separate an exchange that failed from one that was answered with an error
    // status. A case with networkError may still have a status.
    struct Case {
        const char* name;
        Tls tls;
        std::vector<Reply> script;
        double timeoutSeconds;
        bool networkError;
        bool httpError;
        long status;
        std::string body;  // expected exactly when no network error
        std::string errorPart;
    };
    // Status is 200 in the truncated and oversized cases because the headers came before the
    // failure, and 0 where no answer arrived. A body of exactly 1000 bytes passes and 1001 fails.
    // The chunked reply announces no length, so the client has to count the bytes as they come.
    const std::vector<Case> cases = {
        {"200", Tls::None, {Reply::Status(200, "hello")}, 0, false, false, 200, "hello", ""},
        {"200 over TLS",
         Tls::Trusted,
         {Reply::Status(200, "sealed")},
         0,
         false,
         false,
         200,
         "sealed",
         ""},
        {"404",
         Tls::None,
         {Reply::Status(404, "missing")},
         0,
         false,
         true,
         404,
         "missing",
         "HTTP status 404"},
        {"500",
         Tls::Trusted,
         {Reply::Status(500, "broken")},
         0,
         false,
         true,
         500,
         "broken",
         "HTTP status 500"},
        {"slower than the limit", Tls::None, {Delayed(60s)}, 0.2, true, false, 0, "", "timed out"},
        {"closed without answer", Tls::None, {Reply::Close()}, 0, true, false, 0, "", ""},
        {"closed over TLS", Tls::Trusted, {Reply::Close()}, 0, true, false, 0, "", ""},
        {"truncated",
         Tls::None,
         {Bytes(200, Reply::Ending::Truncated)},
         0,
         true,
         false,
         200,
         "",
         ""},
        {"at the cap", Tls::None, {Bytes(1000)}, 0, false, false, 200, std::string(1000, 'x'), ""},
        {"oversized", Tls::None, {Bytes(1001)}, 0, true, false, 200, "", "over 1000 bytes"},
        {"oversized without a length",
         Tls::Trusted,
         {Bytes(1500, Reply::Ending::Chunked)},
         0,
         true,
         false,
         200,
         "",
         "over 1000 bytes"},
        {"untrusted authority",
         Tls::UntrustedAuthority,
         {Reply::Status(200, "x")},
         0,
         true,
         false,
         0,
         "",
         ""},
        {"certificate for another name",
         Tls::WrongName,
         {Reply::Status(200, "x")},
         0,
         true,
         false,
         0,
         "",
         ""},
    };
    for (const Case& c : cases) {
        LoopbackServer& server = Server(c.tls);
        // Cases with the same TLS mode share a server, so each sets its own script before it
        // sends.
        server.Script(c.script);
        HttpRequest request;
        request.url = server.Url("/case");
        request.timeoutSeconds = c.timeoutSeconds;
        const HttpResult result = Fetch(request);
        EXPECT_EQ(result.networkError, c.networkError) << c.name << ": " << result.error;
        EXPECT_EQ(result.httpError, c.httpError) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name;
        if (!c.networkError) {
            EXPECT_EQ(result.body, c.body) << c.name;
        }
        // The error text is empty exactly when both flags are clear; a 404 therefore has a body
        // and an error text.
        EXPECT_EQ(result.error.empty(), !c.networkError && !c.httpError) << c.name;
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos)
            << c.name << ": " << result.error;
    }

    // Nothing accepts the connection here, so there is no status to report, just an error.
    HttpRequest refused;
    refused.url = refusedUrl;
    const HttpResult result = Fetch(refused);
    EXPECT_TRUE(result.networkError);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.error.empty());
}

TEST_F(HttpClientTest, NoLimitGivenTakesTheDefaultForCurlWouldWaitForever) {
    HttpClient::Settings settings = TestSettings();
    // Far below the 60 s the reply takes, so the default limit has to end the request. If it did
    // not, Fetch would give up after 20 s and fail the test.
    settings.defaultTimeoutSeconds = 0.2;
    client.SetSettings(settings);
    LoopbackServer& server = Server(Tls::None);
    // Zero and negative limits both count as no limit given.
    for (double limit : {0.0, -1.0}) {
        server.Script({Delayed(60s)});
        HttpRequest request;
        request.url = server.Url("/stalls");
        request.timeoutSeconds = limit;
        const HttpResult result = Fetch(request);
        EXPECT_TRUE(result.networkError) << limit;
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedFiveTimesAtMostAndNeverFromHttpsToHttp) {
    LoopbackServer& secure = Server(Tls::Trusted);
    LoopbackServer& plain = Server(Tls::None);
    // Scripts the given number of redirects and then a 200. The codes rotate through 301 + i % 3,
    // so five hops use 302, 303, 301, 302 and 303.
    auto chain = [&](int hops) {
        std::vector<Reply> script;
        for (int i = 1; i <= hops; ++i)
            script.push_back(Reply::Redirect(secure.Url("/hop" + std::to_string(i)), 301 + i % 3));
        script.push_back(Reply::Status(200, "arrived"));
        return script;
    };
    HttpRequest request;
    request.url = secure.Url("/start");

    // Five hops make six requests, the last of them for /hop5; the chain of six below is one over
    // the limit.
    secure.Script(chain(5));
    HttpResult result = Fetch(request);
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.body, "arrived");
    EXPECT_EQ(secure.Requests().back().path, "/hop5");

    secure.Script(chain(6));
    result = Fetch(request);
    EXPECT_TRUE(result.networkError);
    EXPECT_NE(result.error.find("redirects"), std::string::npos) << result.error;

    // Down to plain http: refused before the plain server hears of it.
    secure.Script({Reply::Redirect(plain.Url("/leak"))});
    result = Fetch(request);
    EXPECT_TRUE(result.networkError);
    EXPECT_NE(result.error.find("https to http"), std::string::npos) << result.error;
    // This must come before the plain server is used below, as its count then stops being zero.
    EXPECT_EQ(plain.RequestCount(), 0u);

    // Up from http to https is fine.
    plain.Script({Reply::Redirect(secure.Url("/up"))});
    secure.Script({Reply::Status(200, "up")});
    request.url = plain.Url("/start");
    result = Fetch(request);
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.body, "up");
}

TEST_F(HttpClientTest, RefusedAddressesFailAtOnceWithoutLookingAnythingUp) {
    LoopbackServer& server = Server(Tls::None);
    // The names end in .invalid, which is reserved and does not resolve, and the outside IP
    // address belongs to a range kept for documentation. The ftp address points at the loopback,
    // so its scheme is what gets it refused.
    const std::vector<std::string> refused = {
        "https://outside.invalid/", "http://192.0.2.1/", "ftp://127.0.0.1/",
        "file:///etc/hosts",        "not an address",
    };
    for (const std::string& url : refused) {
        HttpRequest request;
        request.url = url;
        const HttpResult result = Fetch(request);
        EXPECT_TRUE(result.networkError) << url;
        EXPECT_FALSE(result.error.empty()) << url;
    }
    // And a redirect out of the loopback is refused the same way.
    server.Script({Reply::Redirect("http://outside.invalid/")});
    HttpRequest request;
    request.url = server.Url("/away");
    const HttpResult result = Fetch(request);
    EXPECT_TRUE(result.networkError);
    // The error has to name the redirect's target, not the address first asked for.
    EXPECT_NE(result.error.find("outside.invalid"), std::string::npos) << result.error;
}

TEST_F(HttpClientTest, PostCarriesHeadersAndBodyAndA303ContinuesAsGet) {
    LoopbackServer& server = Server(Tls::Trusted);
    server.Script({Reply::Status(201, "made")});
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = server.Url("/events");
    request.headers = {{"Content-Type", "application/json"}, {"X-Key", "k1"}};
    request.body = R"({"event":"start"})";
    HttpResult result = Fetch(request);
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.status, 201);
    const loopback::LoggedRequest logged = server.Requests().back();
    EXPECT_EQ(logged.method, "POST");
    EXPECT_EQ(logged.body, request.body);
    EXPECT_EQ(logged.Header("X-Key"), "k1");
    EXPECT_EQ(logged.Header("Content-Type"), "application/json");

    request.body = std::string(200000, 'e');  // large enough for libcurl to ask to continue
    // The one scripted reply is used up; the server answers this request of its own accord.
    result = Fetch(request);
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(server.Requests().back().body.size(), request.body.size());

    server.Script({Reply::Redirect(server.Url("/seen"), 303), Reply::Status(200, "seen")});
    result = Fetch(request);
    EXPECT_EQ(result.body, "seen");
    // The log's last entry is the request after the redirect. It must have dropped both the POST
    // method and the 200000 bytes of body that the request still carries.
    EXPECT_EQ(server.Requests().back().method, "GET");
    EXPECT_EQ(server.Requests().back().body, "");
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    LoopbackServer& server = Server(Tls::None);
    int calls = 0;
    auto count = [&](const HttpResult&) { ++calls; };
    HttpRequest request;
    request.url = server.Url("/cancel");

    // Cancelled while its answer is already waiting to be drained.
    engine::HttpRequestId answered = client.Send(request, count);
    // Returns once a result is ready, but the callback does not run before Drain. Cancelling
    // between the two is the case under test.
    ASSERT_TRUE(client.WaitForResults(kPatience));
    client.Cancel(answered);
    client.Drain();
    EXPECT_EQ(calls, 0);

    // Cancelled while the server holds it; a later request still calls back alone.
    Reply held;
    held.held = true;
    server.Script({held});
    engine::HttpRequestId stalled = client.Send(request, count);
    // The count includes the answered request above, so two means the stalled one has reached the
    // server.
    ASSERT_TRUE(server.WaitForRequests(2, kPatience));
    client.Cancel(stalled);
    client.Cancel(stalled);  // twice: harmless
    // The held answer is let go before Fetch drains, so a callback that Cancel failed to drop
    // would show up in calls.
    server.ReleaseHeld();
    EXPECT_EQ(Fetch(request).status, 200);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, ShutdownWithAStalledRequestReturnsAtOnceWithoutCallingBack) {
    LoopbackServer& server = Server(Tls::Trusted);
    Reply held;
    held.held = true;
    server.Script({held});
    bool called = false;
    HttpRequest request;
    request.url = server.Url("/stalled");
    // Ten minutes, so that the request's own limit cannot be what ends the shutdown.
    request.timeoutSeconds = 600;
    client.Send(request, [&](const HttpResult&) { called = true; });
    ASSERT_TRUE(server.WaitForRequests(1, kPatience));

    // The server keeps holding until the shutdown has come back.
    std::future<void> shutdown = std::async(std::launch::async, [&] { client.Shutdown(); });
    const bool returned = shutdown.wait_for(kPatience) == std::future_status::ready;
    // Released whether or not the shutdown came back, to let a blocked one finish before the wait
    // below.
    server.ReleaseHeld();
    shutdown.wait();
    EXPECT_TRUE(returned);
    client.Drain();
    EXPECT_FALSE(called);
    // After a shutdown Send returns an id that tests as false and drops the callback.
    EXPECT_FALSE(client.Send(request, [&](const HttpResult&) { called = true; }));
    client.Drain();
    EXPECT_FALSE(called);
}

}  // namespace
