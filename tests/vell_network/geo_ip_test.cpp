/*
 * Drives the country lookup against a scripted loopback server on a manual clock, and checks when
 * requests leave, which codes subscribers are told and what ends up in the preference store. Run
 * does the shared work: it scripts the replies, configures and starts the lookup, steps frames
 * until it ends, and returns what was told and when each request was sent. Each Run builds a World
 * of its own, but the store belongs to the fixture, so codes saved by one Run are still there for
 * the next Run of the same test.
 */
#include "vell/network/geo_ip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/preference_store.h"
#include "engine/platform/storage.h"
#include "engine/time/time.h"
#include "tests/platform/test_support.h"
#include "tests/vell_network/network_test_support.h"
#include "tests/vell_tools/test_support.h"
#include "vell/tools/player_prefs.h"

namespace {

using loopback::LoopbackServer;
using loopback::Reply;
using vell::GeoIP;

Reply Answer(std::string json) {
    return Reply::Status(200, std::move(json));
}

class GeoIPTest : public ::testing::Test {
protected:
    struct Lookup {
        // One entry for each time the event was raised, so comparing the whole list also proves
        // that the codes were told once.
        std::vector<std::pair<std::string, std::string>> told;
        std::vector<double> sentAt;  // real time of the manual clock
    };

    // The preferences are reached through a static pointer to this fixture's store, so it has to
    // be taken back in TearDown before the store is destroyed.
    void SetUp() override { vell::PlayerPrefs::Use(&store); }
    void TearDown() override { vell::PlayerPrefs::Use(nullptr); }

    // Writes under the same keys the lookup uses, as if an earlier session had saved the codes.
    // Call it before the lookup starts.
    void Stored(const std::string& country, const std::string& region) {
        store.SetString(GeoIP::StoredCountryCodeKey, country);
        store.SetString(GeoIP::StoredRegionCodeKey, region);
    }

    // One lookup in a world of its own, played frame by frame until it ends.
    Lookup Run(std::vector<Reply> script, int maxAttempts = 3,
               const std::function<void()>& beforeFirstAnswer = nullptr) {
        // Declared ahead of the world, so it is destroyed after it: the callback below writes into
        // it by reference.
        Lookup lookup;
        server.Script(std::move(script));
        engine::World world;
        engine::HttpClient& client = vell::test::LoopbackClient();
        // The 3 seconds given here are the retry delay that the retry test measures between
        // requests.
        GeoIP::Configure({server.Url("/json.gp"), 3.0f});
        GeoIP::CountryCodeGotEvent().Add(vell::Delegate<std::string, std::string>(
            &lookup, [&](std::string country, std::string region) {
                lookup.told.emplace_back(std::move(country), std::move(region));
            }));
        GeoIP::Init(5, maxAttempts);
        // Runs after Init but before any frame is stepped, so no answer has been drained yet and
        // the hook sees the codes the lookup started with.
        if (beforeFirstAnswer) beforeFirstAnswer();
        uint64_t sent = 0;
        // The bound of 1800 frames is 30 seconds of the manual clock, far more than two retries of
        // 3 seconds need. A lookup that never ends then fails the check below instead of hanging
        // the test.
        for (int frame = 0; frame < 60 * 30 && !GeoIP::IsCompleted(); ++frame) {
            // Stamps requests sent since the last pass. One sent by Init gets the time before the
            // first frame; one sent during a step is stamped at the top of the next pass, with the
            // clock as that step left it.
            for (; sent < client.SentCount(); ++sent)
                lookup.sentAt.push_back(engine::Time::RealtimeSinceStartup());
            vell::test::StepFrame(world, client);
        }
        EXPECT_TRUE(GeoIP::IsCompleted());
        lastCountry = GeoIP::CountryCode();
        lastRegion = GeoIP::RegionCode();
        // A second Init neither asks again nor tells again, and a late subscriber hears nothing.
        bool lateTold = false;
        GeoIP::CountryCodeGotEvent().Add(vell::Delegate<std::string, std::string>(
            &lateTold, [&](std::string, std::string) { lateTold = true; }));
        GeoIP::Init(5, maxAttempts);
        // 240 frames are 4 seconds, longer than the 3 second delay, so a stray retry would have
        // time to leave and be counted.
        world.StepFrames(60 * 4);
        // Also catches a request sent in the very step that ended the lookup, because the loop
        // stops before stamping it.
        EXPECT_EQ(client.SentCount(), lookup.sentAt.size());
        EXPECT_FALSE(lateTold);
        return lookup;
    }

    LoopbackServer server{loopback::Tls::Trusted};
    engine::test::TempDir dir;
    engine::Storage storage{dir.path()};
    engine::PreferenceStore store{storage};
    std::string lastCountry;
    std::string lastRegion;
};

// Two 503 replies and then an answer make three requests, sent at about 0, 3 and 6 seconds.
TEST_F(GeoIPTest, RetriesWaitTheDelayOnTheRealTimeClockThenTheAnswerIsKept) {
    const Lookup lookup =
        Run({Reply::Status(503), Reply::Status(503),
             Answer(R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":"BY"})")});
    ASSERT_EQ(lookup.sentAt.size(), 3u);
    for (size_t i = 1; i < lookup.sentAt.size(); ++i) {
        const double gap = lookup.sentAt[i] - lookup.sentAt[i - 1];
        EXPECT_GE(gap, 3.0) << i;
        // A due time is only noticed on a whole frame, so the gap may overshoot the delay by a few
        // frames but never undercut it.
        EXPECT_LT(gap, 3.0 + 3 * vell::test::kFrame) << i;
    }
    EXPECT_EQ(lookup.told, (std::vector<std::pair<std::string, std::string>>{{"DE", "BY"}}));
    EXPECT_EQ(store.GetString(GeoIP::StoredCountryCodeKey), "DE");
    EXPECT_EQ(store.GetString(GeoIP::StoredRegionCodeKey), "BY");
    EXPECT_EQ(server.Requests().back().path, "/json.gp");
}

// With the locale de_AT the country told is AT, and the region is empty. The fallback is told but
// not stored, so it cannot later pass for a code that the server gave.
TEST_F(GeoIPTest, WhenEveryAttemptFailsTheDevicesCountryIsTold) {
    engine::test::ScopedEnv locale("LC_ALL", "de_AT.UTF-8");
    server.SetFallback(Reply::Status(503));
    // The script is empty, so each request gets the 503 fallback reply.
    const Lookup lookup = Run({}, 3);
    EXPECT_EQ(lookup.sentAt.size(), 3u);
    EXPECT_EQ(lookup.told, (std::vector<std::pair<std::string, std::string>>{{"AT", ""}}));
    EXPECT_FALSE(store.HasKey(GeoIP::StoredCountryCodeKey));

    // An attempt count of 0 still sends one request, the same as 1.
    for (int attempts : {0, 1}) {
        EXPECT_EQ(Run({}, attempts).sentAt.size(), 1u) << attempts;
    }
}

// The answer has no region field at all, so the stored IDF stays, even beside the new country BE.
// A region field that is present but null clears the region instead, as the table of bad fields
// shows.
TEST_F(GeoIPTest, StoredCodesServeBeforeTheAnswerAndAMissingRegionIsLeftAlone) {
    Stored("FR", "IDF");
    vell::test::LogCapture log;
    std::pair<std::string, std::string> beforeAnswer;
    const Lookup lookup = Run({Answer(R"({"geoplugin_countryCode":"BE"})")}, 3, [&] {
        beforeAnswer = {GeoIP::CountryCode(), GeoIP::RegionCode()};
    });
    EXPECT_EQ(beforeAnswer, (std::pair<std::string, std::string>{"FR", "IDF"}));
    EXPECT_EQ(lookup.told, (std::vector<std::pair<std::string, std::string>>{{"BE", "IDF"}}));
    EXPECT_EQ(store.GetString(GeoIP::StoredRegionCodeKey), "IDF");
    const std::vector<std::string> lines = log.Texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[GeoIP] CountryCode: BE, RegionCode: IDF"),
              lines.end());
}

TEST_F(GeoIPTest, TheDefaultAddressIsHttpsAndNeverReachedFromATest) {
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the text begins with the prefix.
    EXPECT_EQ(std::string(vell::DefaultAddresses::GeoIpUrl).rfind("https://", 0), 0u);
    EXPECT_EQ(std::string(vell::DefaultAddresses::PingUrl).rfind("https://", 0), 0u);
    // Without an address of its own the lookup asks the default one, which the loopback-only
    // client refuses at once: the lookup ends on the earlier codes.
    Stored("FR", "IDF");
    engine::World world;
    engine::HttpClient& client = vell::test::LoopbackClient();
    // With a single attempt the refusal is not followed by a retry wait, so one frame is enough to
    // end the lookup.
    GeoIP::Init(5, 1);
    vell::test::StepFrame(world, client);
    EXPECT_TRUE(GeoIP::IsCompleted());
    EXPECT_EQ(GeoIP::CountryCode(), "FR");
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The country decides first: unless it is valid, both earlier codes stay, even when the answer
// holds a usable region.
TEST_F(GeoIPTest, BadFieldsAndUnreadableAnswersKeepTheEarlierCodes) {
    struct Case {
        const char* answer;
        const char* country;
        const char* region;
        // True just for bodies that are not a JSON object: plain markup, an array and an empty
        // body. Wrong values inside an object are passed over without an error line.
        bool errorLogged;
    };
    // The last two cases mark the length limit of a region: nine characters are cleared, eight are
    // kept.
    const Case cases[] = {
        {R"({"geoplugin_countryCode":null,"geoplugin_regionCode":null})", "FR", "IDF", false},
        {R"({"geoplugin_countryCode":"","geoplugin_regionCode":"X"})", "FR", "IDF", false},
        {R"({"geoplugin_countryCode":"usa","geoplugin_regionCode":"CA"})", "FR", "IDF", false},
        {R"({"geoplugin_countryCode":42})", "FR", "IDF", false},
        {R"({"geoplugin_regionCode":"BY"})", "FR", "IDF", false},
        {"<html>busy</html>", "FR", "IDF", true},
        {"[\"DE\"]", "FR", "IDF", true},
        {"", "FR", "IDF", true},
        // A valid country with a bad region: the region is cleared rather than kept wrong.
        {R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":"<b>BY</b>"})", "DE", "", false},
        {R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":null})", "DE", "", false},
        {R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":"123456789"})", "DE", "", false},
        {R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":"12345678"})", "DE", "12345678",
         false},
    };
    for (const Case& c : cases) {
        // Seeded again for each case, since the cases with a valid country overwrite the stored
        // codes.
        Stored("FR", "IDF");
        vell::test::LogCapture log;
        const Lookup lookup = Run({Answer(c.answer)});
        // An unusable answer still ends the lookup: one request is sent although three attempts
        // are allowed.
        EXPECT_EQ(lookup.sentAt.size(), 1u) << c.answer;
        EXPECT_EQ(lookup.told,
                  (std::vector<std::pair<std::string, std::string>>{{c.country, c.region}}))
            << c.answer;
        EXPECT_EQ(store.GetString(GeoIP::StoredCountryCodeKey), c.country) << c.answer;
        EXPECT_EQ(store.GetString(GeoIP::StoredRegionCodeKey), c.region) << c.answer;
        bool error = false;
        for (const auto& line : log.Lines())
            error = error || line.severity == engine::Severity::Error;
        EXPECT_EQ(error, c.errorLogged) << c.answer;
    }
}

// Neither "brazil" nor "S P" has the form of a code, so with the server failing the lookup passes
// over them and takes BR from the locale, with no region.
TEST_F(GeoIPTest, StoredCodesOfTheWrongFormAreNotBelieved) {
    engine::test::ScopedEnv locale("LC_ALL", "pt_BR.UTF-8");
    Stored("brazil", "S P");
    server.SetFallback(Reply::Status(500));
    const Lookup lookup = Run({}, 1);
    EXPECT_EQ(lookup.told, (std::vector<std::pair<std::string, std::string>>{{"BR", ""}}));
}

}  // namespace
