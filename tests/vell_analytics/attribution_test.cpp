/*
 * Checks the attribution provider from the controller's calls down to what its SDK is asked to
 * send. The fixture's config maps event names to tokens, Start brings up the controller and then
 * the provider, and a listener collects each attribution that is told. The tests then compare the
 * transcript, the user properties, the stored preferences and the log. The last test swaps the
 * fake for the recording SDK and runs it against a local server.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/time/time.h"
#include "tests/vell_analytics/analytics_test_support.h"
#include "tests/vell_network/network_test_support.h"
#include "vell/analytics/attribution/attribution_provider.h"
#include "vell/analytics/attribution/recording_attribution_sdk.h"
#include "vell/analytics/id_tag.h"
#include "vell/analytics/records/analytics_records.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using vell::AttributionProvider;
using vell::TrackerAttribution;
using vell::test::Transcript;

class AttributionTest : public vell::test::AnalyticsTest {
protected:
    AttributionTest() {
        config.appToken = "app";
        config.purchaseUnverifiedToken = "tok-unverified";
        config.purchaseVerifiedToken = "tok-verified";
        // "Level" is listed twice on purpose of the check below: the later entry wins, so its
        // events go out under tok-level.
        config.eventTokens = {
            {"Attribution", "tok-attr"}, {"Level", "tok-old"}, {"Level", "tok-level"}};
        config.getAttributionDelay = 10;
    }

    AttributionProvider& Start() {
        // The provider belongs to the controller, so the controller has to come first. The
        // listener then notes each attribution as campaign, a mark if it came by callback, and
        // network.
        AnalyticsController& c = StartController(7);
        AttributionProvider& provider = c.CreateProvider<AttributionProvider>(config);
        AttributionProvider::AttributionGotEvent().Add(
            {this, [this](const vell::TrackerAttributionData& data) {
                 got.push_back(data.Campaign + (data.IsCallback ? " (callback)" : "") + " " +
                               data.Network);
             }});
        return provider;
    }
    using AnalyticsController = vell::AnalyticsController;

    // Campaign and referrer may each be missing, since the provider joins them: "c" and "r" give
    // "c|r", while one alone is used as it is.
    static TrackerAttribution Attribution(std::optional<std::string> campaign,
                                          std::optional<std::string> referrer) {
        TrackerAttribution a;
        a.adid = "adid-secret";
        a.network = "net";
        a.campaign = std::move(campaign);
        a.socialInstallReferrer = std::move(referrer);
        return a;
    }

    vell::AttributionProviderConfig config;
    std::vector<std::string> got;
};

TEST_F(AttributionTest, EventsCarryTheUserIdOnceSetAndAlwaysTheGameTime) {
    Start();
    // No token for "Install": the install goes nowhere here.
    EXPECT_EQ(transcript, (Transcript{"start app production"}));
    transcript.clear();
    vell::AnalyticsMap level{{"Value", 3}, {"Rate", 0.5f}};
    controller->TrackEvent("Level", &level, false);
    // An event without a token is dropped, even one marked important.
    controller->TrackEvent("NoToken", &level, true);
    // The user id is given to the SDK as a session parameter and is also put into later events.
    // The event before this line has none, and the next one carries it ahead of the game time even
    // though it has no properties of its own.
    controller->SetUserId("u-1");
    controller->TrackEvent("Level", nullptr, false);
    EXPECT_EQ(transcript, (Transcript{
                              "event tok-level GameTime=7 Value=3 Rate=0.5",
                              "session UserId=u-1",
                              "event tok-level UserId=u-1 GameTime=7",
                          }));
}

TEST_F(AttributionTest, PurchasesCarryTheirPriceWithoutTaxAsCultureFreeText) {
    Start();
    transcript.clear();
    // 1.99 x 0.85 is 1.6915, the price both events report. The fourth field cannot be parsed as
    // JSON; the events still go out, with the order id given as unknown.
    const vell::StoreProduct product{"gems", 1.99, "EUR", "not json", "tx-1"};
    controller->TrackPurchaseUnverified(product);
    controller->TrackPurchaseVerified(product);
    // The unverified purchase carries price and currency as callback parameters. The verified one
    // fills the SDK's own revenue and transaction fields, which the fake writes in lower case at
    // the end of the line.
    EXPECT_EQ(transcript,
              (Transcript{
                  "event tok-unverified GameTime=7 SKU=gems TransactionId=tx-1 OrderId=unknown "
                  "Revenue=1.6915 Currency=EUR",
                  "event tok-verified GameTime=7 SKU=gems TransactionId=tx-1 OrderId=unknown "
                  "revenue=1.6915 EUR tx=tx-1",
              }));
}

TEST_F(AttributionTest, ASecondAttributionUpdatesThePropertiesButSendsNoSecondEvent) {
    Start();
    transcript.clear();
    // Start created a single provider of this type, so the first entry can be cast without a
    // check.
    AttributionProvider& provider = static_cast<AttributionProvider&>(*controller->Providers()[0]);
    provider.ProcessAttribution(Attribution("c", "r"), false);
    // This is the path for a change told by the SDK, so the listener sees it marked as a callback.
    // With no campaign, the referrer alone becomes the campaign.
    provider.OnAttributionChanged(Attribution(std::nullopt, "r2"));
    EXPECT_EQ(transcript,
              (Transcript{"event tok-attr GameTime=7 Id=adid-secret Network=net Campaign=c|r"}));
    EXPECT_EQ(got, (std::vector<std::string>{"c|r net", "r2 (callback) net"}));
    const vell::AnalyticsMap& important = controller->UserProperties().ImportantProperties();
    EXPECT_EQ(important.Find("Trk_Id")->ToText(), "adid-secret");
    EXPECT_EQ(important.Find("Trk_Network")->ToText(), "net");
    EXPECT_EQ(important.Find("Trk_Campaign")->ToText(), "r2");
    // The flag in the preferences records that the attribution event has gone out; the second
    // attribution updated the properties without sending another.
    EXPECT_EQ(store.GetInt(AttributionProvider::AttributionSentPrefsKey), 1);
    // The log names the advertising id and the referrer by their tags only.
    EXPECT_TRUE(Logged("[AttributionProvider] Attribution: adid: " + vell::IdTag("adid-secret") +
                       ", network: net, adgroup: , campaign: c, creative: , clickLabel: , "
                       "trackerName: , socialInstallReferrer: " +
                       vell::IdTag("r")));
    EXPECT_FALSE(Logged("adid-secret"));
}

TEST_F(AttributionTest, TheQueryWaitsOnRealTimeSoAPauseDoesNotHoldIt) {
    Start();
    // Set after Start, because the fake does not exist before the provider asks for it. The
    // provider reads it when the delay of 10 seconds is over.
    attributionSdk->attribution = Attribution("c", std::nullopt);
    engine::Time::SetTimeScale(0);
    // At 60 frames a second this is 9 seconds, short of the delay. The 61 frames that follow carry
    // it past 10, although the scaled time has not moved at all.
    world.StepFrames(9 * 60);
    EXPECT_TRUE(got.empty());
    world.StepFrames(61);
    EXPECT_EQ(got, (std::vector<std::string>{"c net"}));
    // The time scale is static, so it is put back for later tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(AttributionTest, AnSdkWithoutAttributionTellsNothing) {
    Start();
    world.StepFrames(11 * 60);
    EXPECT_TRUE(got.empty());
    // The query was made and nothing was sent after it, so no attribution event goes out for an
    // empty answer.
    EXPECT_EQ(transcript.back(), "attribution?");
}

// The recording SDK: its attribution comes from the data directory, then from the collector's
// answer, always with its own advertising id; a transaction goes out once.
TEST_F(AttributionTest, TheRecordingSdkAttributesFromItsFileAndTheCollectorsAnswer) {
    // Removes the fixture's fake, so that the provider gets the recording SDK. The attributionSdk
    // pointer stays null in this test.
    vell::AttributionSdk::UseFactory(nullptr);
    loopback::LoopbackServer server(loopback::Tls::Trusted);
    // The same answer is given to any request. Its adid is there to be ignored, as the SDK must
    // keep its own.
    server.SetFallback(loopback::Reply::Status(
        200, R"({"attribution":{"network":"net2","campaign":"c2","adid":"not-this-one"}})"));
    vell::test::LoopbackClient();
    // The file, the records and the shorter delay are all set up before Start, so that they are in
    // place when the SDK and provider are created. The temporary stream closes at the end of the
    // statement, which writes the file out.
    std::ofstream(dir.path() / "Attribution.json") << R"({"network":"net","campaign":"c"})";
    vell::AnalyticsRecords::Settings settings;
    settings.outbox = {server.Url("/records"), 1, 2, 300, 10};
    vell::AnalyticsRecords::Open(dir.path(), settings);
    config.getAttributionDelay = 1;
    Start();
    const vell::StoreProduct product{"gems", 1.99, "EUR", "", "tx-1"};
    controller->TrackPurchaseVerified(product);
    controller->TrackPurchaseVerified(product);
    // Runs for at most 3 seconds of frames, and stops early once both the file's and the server's
    // attribution have been told.
    for (int frame = 0; frame < 3 * 60 && got.size() < 2; ++frame)
        vell::test::StepFrame(world, engine::HttpSystem::Current());
    EXPECT_EQ(got, (std::vector<std::string>{"c net", "c2 (callback) net2"}));
    const std::string adid = store.GetString(vell::RecordingAttributionSdk::kAdidPrefsKey);
    EXPECT_TRUE(engine::Device::IsUuid(adid)) << adid;
    // The id the SDK keeps in the preferences is the one that reaches the user properties, not the
    // one from the server's answer.
    EXPECT_EQ(controller->UserProperties().ImportantProperties().Find("Trk_Id")->ToText(), adid);

    int purchases = 0;
    // The body holds one JSON object per line. If no request arrived, at() throws and the test
    // fails there. Both purchases share the transaction tx-1, so just one line may carry the
    // verified token.
    std::istringstream body(server.Requests().at(0).body);
    for (std::string line; std::getline(body, line);)
        purchases += nlohmann::json::parse(line)["name"] == "tok-verified";
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(Logged("[RecordingAttributionSdk] A repeated transaction is not sent again"));
}

}  // namespace
