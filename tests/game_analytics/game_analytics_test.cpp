/*
 * Starts the game's analytics against fakes and checks which providers run, what they report and
 * what stays out of the log. The fixture adds the configs to the content, a test changes them and
 * then calls GameAnalytics::Init, which goes by them; game events raised afterwards show up as
 * lines of transcript. Quests come from a fake that can also claim that none exist. Two tests
 * clear SDK factories and look at stored records, the collector's requests or the log instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/platform/device.h"
#include "engine/time/time.h"
#include "game/analytics/analytics_quests.h"
#include "game/analytics/device_user_id.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/social_links.h"
#include "game/core/events/core_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_events.h"
#include "game/core/launch_options.h"
#include "game/persistence/save_storage.h"
#include "game/player/player_manager.h"
#include "tests/vell_analytics/analytics_test_support.h"
#include "tests/vell_network/network_test_support.h"
#include "vell/analytics/attribution/attribution_provider.h"
#include "vell/analytics/attribution/recording_attribution_sdk.h"
#include "vell/analytics/crash_reporter/crash_reporter_provider.h"
#include "vell/analytics/event_service/event_service_provider.h"
#include "vell/analytics/records/analytics_records.h"
#include "vell/analytics/records/collector_config.h"
#include "vell/build_config/project_config.h"
#include "vell/network/geo_ip.h"

namespace {

using loopback::LoopbackServer;
using loopback::Reply;
using vell::test::Transcript;

// Quests and a quest context of the test's own.
class FakeQuests final : public game::AnalyticsQuests {
public:
    // Null says that there are no quests at all, which is not the same as an empty list: the
    // report of a run's end depends on the difference.
    const std::vector<game::QuestProgress>* Quests() const override {
        return exists ? &records : nullptr;
    }
    std::string ReadContext(std::string_view key) const override {
        for (const auto& [name, value] : context)
            if (name == key) return value;
        // A key that is not in the context gives an empty string, not an error.
        return {};
    }
    bool exists = true;
    std::vector<game::QuestProgress> records;
    std::vector<std::pair<std::string, std::string>> context;
};

class GameAnalyticsTest : public vell::test::AnalyticsTest {
protected:
    void SetUp() override {
        // The base goes first; the storage and the quests then have to be in place before a test
        // calls Init.
        AnalyticsTest::SetUp();
        game::SaveStorage::Set(&storage);
        game::AnalyticsQuests::Use(&quests);
        game::GameEvents::Subscribe<game::AttributionReceivedEvent>(
            this, &GameAnalyticsTest::OnAttribution);
        project = AddConfig<vell::ProjectConfig>();
        project->isEventServiceActive = true;
        attribution = AddConfig<vell::AttributionProviderConfig>();
        attribution->eventTokens = {{"QuestCompleted", "tok-quest"}};
        events = AddConfig<vell::EventServiceConfig>();
        events->setOnlyImportantUserProperties = false;
        crash = AddConfig<vell::CrashReporterConfig>();
        for (vell::IBuildConfig* config :
             std::initializer_list<vell::IBuildConfig*>{attribution, events, crash})
            config->Prebuild();
        // Set after Prebuild, so these flags hold whatever Prebuild leaves in them.
        attribution->isEnabled = events->isEnabled = crash->isEnabled = true;
    }
    void TearDown() override {
        // These settings are static and some point at members of this fixture; left in place they
        // would reach the next test.
        game::GameEvents::Unsubscribe<game::AttributionReceivedEvent>(
            this, &GameAnalyticsTest::OnAttribution);
        game::AnalyticsQuests::Use(nullptr);
        game::SaveStorage::Set(nullptr);
        game::LaunchOptions::Offline = false;
        game::LaunchOptions::LaunchUrl.clear();
        AnalyticsTest::TearDown();
    }

    template <class T>
    T* AddConfig() {
        const std::string name = vell::SimpleTypeName<T>();
        // The content owns the config. The plain pointer returned here is how a test still changes
        // it after it was added.
        return static_cast<T*>(engine::Content::Current().Add(name, name, std::make_unique<T>()));
    }

    void OnAttribution(const game::AttributionReceivedEvent& e) {
        // A missing Data stays distinct from an attribution with an empty campaign, which gives
        // "campaign " with nothing after it.
        attributions.push_back(e.Data ? "campaign " + e.Data->Campaign : "(none)");
    }

    std::vector<std::string> ProviderNames() const {
        std::vector<std::string> names;
        // No controller gives an empty list, just as a controller without providers does, so a
        // test that cares has to check the controller itself.
        if (vell::AnalyticsController* c = game::GameAnalytics::Controller())
            for (const auto& p : c->Providers()) names.push_back(vell::SimpleTypeName(typeid(*p)));
        return names;
    }

    FakeQuests quests;
    vell::ProjectConfig* project = nullptr;
    vell::AttributionProviderConfig* attribution = nullptr;
    vell::EventServiceConfig* events = nullptr;
    vell::CrashReporterConfig* crash = nullptr;
    std::vector<std::string> attributions;
};

struct ProviderCase {
    // The flag of the whole project; the three after it are the switches of the single configs.
    bool eventService;
    bool attributionOn, eventsOn, crashOn;
    std::vector<std::string> providers;
};

class ProviderChoiceTest : public GameAnalyticsTest,
                           public ::testing::WithParamInterface<ProviderCase> {};

TEST_P(ProviderChoiceTest, TheProjectsEventServiceFlagAndEachConfigDecideTheProviders) {
    const ProviderCase& c = GetParam();
    project->isEventServiceActive = c.eventService;
    attribution->isEnabled = c.attributionOn;
    events->isEnabled = c.eventsOn;
    crash->isEnabled = c.crashOn;
    game::GameAnalytics::Init();
    // The controller exists even in the case that ends up with no provider.
    ASSERT_NE(game::GameAnalytics::Controller(), nullptr);
    EXPECT_EQ(ProviderNames(), c.providers);
    // A second start changes nothing.
    game::GameAnalytics::Init();
    EXPECT_EQ(ProviderNames(), c.providers);
    EXPECT_EQ(game::GameAnalytics::Controller()->PriceMultiplier(), 0.85);
}

// The second and fourth cases show that the project's flag overrules the configs of the event
// service and the crash reporter but not that of attribution: with the flag off and all three
// configs on, AttributionProvider alone remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProviderChoiceTest,
    ::testing::Values(ProviderCase{true,
                                   true,
                                   true,
                                   true,
                                   {"AttributionProvider", "EventServiceProvider",
                                    "CrashReporterProvider"}},
                      ProviderCase{false, true, true, true, {"AttributionProvider"}},
                      ProviderCase{true, false, true, false, {"EventServiceProvider"}},
                      ProviderCase{false, false, true, true, {}}));

TEST_F(GameAnalyticsTest, NothingStartsInChina) {
    LoopbackServer server(loopback::Tls::Trusted);
    // The country lookup is made to fail, so the stored code CN is what counts.
    server.SetFallback(Reply::Status(503));
    vell::test::LoopbackClient();
    store.SetString(vell::GeoIP::StoredCountryCodeKey, "CN");
    vell::GeoIP::Configure({server.Url("/json.gp"), 3.0f});
    vell::GeoIP::Init(1, 1);
    game::GameAnalytics::Init();
    EXPECT_EQ(game::GameAnalytics::Controller(), nullptr);
    EXPECT_TRUE(transcript.empty());
    // The start has to stop before a user id is chosen, not just before something is sent.
    EXPECT_FALSE(store.HasKey(game::DeviceUserId::DEVICE_UNIQUE_ID));
}

TEST_F(GameAnalyticsTest, TheUserIdIsChosenOnceAndAShortOrMissingPlatformIdGetsAUuid) {
    // Three characters are too short, so a UUID is made and stored. The longer platform id in the
    // next call is ignored because the stored id wins.
    const std::string uuid = game::DeviceUserId::Get("n/a");
    EXPECT_TRUE(engine::Device::IsUuid(uuid)) << uuid;
    EXPECT_EQ(game::DeviceUserId::Get("a-platform-id-long-enough"), uuid);
    EXPECT_EQ(store.GetString(game::DeviceUserId::DEVICE_UNIQUE_ID), uuid);
    struct Case {
        std::string platform;
        bool kept;
    };
    // An id needs more than 10 characters: ten digits are refused, eleven are kept. The ten
    // accented letters take 20 bytes in UTF-8, so the length is counted in characters and not in
    // bytes.
    for (const Case& c : std::vector<Case>{
             {"", false}, {"0123456789", false}, {"éééééééééé", false}, {"01234567890", true}}) {
        // Without this the id stored in the round before would be returned again.
        store.DeleteKey(game::DeviceUserId::DEVICE_UNIQUE_ID);
        const std::string id = game::DeviceUserId::Get(c.platform);
        EXPECT_EQ(id == c.platform, c.kept) << c.platform;
        EXPECT_EQ(engine::Device::IsUuid(id), !c.kept) << c.platform;
    }
    // Without a stored id, the engine's per-install random id (not a machine's) is the start.
    store.DeleteKey(game::DeviceUserId::DEVICE_UNIQUE_ID);
    EXPECT_EQ(game::DeviceUserId::Get(), engine::Device::DeviceId(storage));
}

TEST_F(GameAnalyticsTest, ActiveQuestsAreListedAndEmptiedBeforeTheLastOneIsReported) {
    game::Quest a, b, done;
    a.Name.Key = "a";
    b.Name.Key = "b";
    done.Name.Key = "done";
    a.RequiredAmount = b.RequiredAmount = done.RequiredAmount = 2;
    // Measured against the required amount of 2, a at 0 and b at 1 are active, while done at 2 is
    // not.
    quests.records = {{&a, 0}, {&b, 1}, {&done, 2}};
    quests.context = {{"PlayerLevel", "3"}};
    project->isEventServiceActive = true;
    attribution->isEnabled = false;
    events->trackOnlyImportantEvents = false;
    crash->isEnabled = false;
    game::GameAnalytics::Init();
    const std::string user = store.GetString(game::DeviceUserId::DEVICE_UNIQUE_ID);
    // The order is part of the check: the properties go out before the Install event and the user
    // id comes last. The list of quests keeps a separator after its last entry.
    EXPECT_EQ(transcript,
              (Transcript{"collection on", "property InstallerName=manual",
                          "property InstallMode=DeveloperBuild", "property UniqId=" + user,
                          "property PlayerLevel=3", "property ActiveQuests=a, b, ",
                          "event Install InstallSource=manual:text "
                          "InstallMode=DeveloperBuild:text GameTime=0:int",
                          "user " + user}));
    transcript.clear();
    quests.records[0].Count = 2;
    // Both counts are full before the event is raised, so no active quest is found and the emptied
    // list goes out ahead of the event. Only b is reported, as the event was raised for b alone.
    quests.records[1].Count = 2;
    quests.records[1].CompletionTime = 12.5f;
    game::GameEvents::Raise(game::QuestCompletedEvent(&quests.records[1]));
    EXPECT_EQ(transcript, (Transcript{"property ActiveQuests=",
                                      "event QuestCompleted Quest=b:text TimeSpent=12.5:text "
                                      "GameTime=0:int"}));
}

TEST_F(GameAnalyticsTest, TheRunsEndIsReportedWithTheQuestContextOnlyWhileQuestsExist) {
    attribution->isEnabled = false;
    crash->isEnabled = false;
    quests.context = {
        {"PlayerLevel", "4"}, {"DifficultyName", "@HARD"}, {"StageName", "S_Forest3"}};
    game::GameAnalytics::Init();
    // The object carries no character, and the event then reports Character as empty.
    auto* player = engine::SceneObject::Create("Player")->AddComponent<game::PlayerManager>();
    // 93.25 has an exact binary form, so the text in the event carries no rounding tail.
    player->SetSessionTime(93.25f);
    transcript.clear();
    game::GameEvents::Raise(game::PlayerUnloadedEvent(player));
    EXPECT_EQ(transcript, (Transcript{"property PlayerLevel=4",
                                      "event SessionEnd Character=:text Level=4:text "
                                      "Difficulty=@HARD:text StageName=S_Forest3:text "
                                      "SessionTime=93.25:text GameTime=0:int"}));
    transcript.clear();
    // From here on Quests gives null, and the same event has to pass without a line.
    quests.exists = false;
    game::GameEvents::Raise(game::PlayerUnloadedEvent(player));
    EXPECT_TRUE(transcript.empty());
}

class OfflineTest : public GameAnalyticsTest, public ::testing::WithParamInterface<bool> {};

// The built-in player's runs send nothing, even with a collector named; a player's run does.
TEST_P(OfflineTest, OfflineRunsKeepTheirRecordsAtHome) {
    const bool offline = GetParam();
    LoopbackServer server(loopback::Tls::Trusted);
    vell::test::LoopbackClient();
    auto* collector = AddConfig<vell::AnalyticsCollectorConfig>();
    collector->url = server.Url("/records");
    // A batch waits 1 second and the loop below runs 180 frames, 3 seconds at 60 a second, so a
    // run that sends has time for its one request.
    collector->batchDelaySeconds = 1;
    // Null clears the factories, so the providers work through the records and the collector
    // instead of the transcript.
    vell::AttributionSdk::UseFactory(nullptr);
    vell::EventServiceSdk::UseFactory(nullptr);
    vell::CrashReporterSdk::UseFactory(nullptr);
    game::LaunchOptions::Offline = offline;
    game::GameAnalytics::Init();
    for (int frame = 0; frame < 3 * 60; ++frame)
        vell::test::StepFrame(world, engine::HttpSystem::Current());
    EXPECT_EQ(server.RequestCount(), offline ? 0u : 1u);
    std::size_t records = 0;
    // Closes the segment still being written, as only closed segments are listed below.
    vell::AnalyticsRecords::Sink()->Roll();
    for (const auto& segment : vell::AnalyticsRecords::Sink()->ClosedSegments())
        records += vell::RecordSink::ReadLines(segment).size();
    // Offline, lines remain on disk; otherwise none are left once the collector has had its
    // request.
    EXPECT_EQ(records > 0, offline);
}

INSTANTIATE_TEST_SUITE_P(Modes, OfflineTest, ::testing::Values(true, false));

TEST_F(GameAnalyticsTest, AppLinksBecomeAttributionsAndTheLogShowsNoIdOfTheUserOrTheLink) {
    vell::AttributionSdk::UseFactory(nullptr);
    vell::AnalyticsRecords::Open(dir.path(), {});
    // Written before the start, because the attribution is fetched from it after the delay of 1
    // second, within the 2 seconds stepped below.
    std::ofstream(dir.path() / "Attribution.json")
        << R"({"network":"net","campaign":"spring","socialInstallReferrer":"ref-secret"})";
    attribution->getAttributionDelay = 1;
    game::LaunchOptions::LaunchUrl = "vell://open?campaign=spring&click=click-secret#top";
    game::GameAnalytics::Init();
    game::SocialLinks::Init();
    world.StepFrames(2 * 60);
    // First comes the query of the launch link without its #top, then an empty campaign, then the
    // campaign of the file with its referrer joined on by a bar.
    EXPECT_EQ(attributions,
              (std::vector<std::string>{"campaign ?campaign=spring&click=click-secret", "campaign ",
                                        "campaign spring|ref-secret"}));
    EXPECT_TRUE(Logged("[SocialLinks] Social AppLink: id-"));
    EXPECT_TRUE(Logged("[SocialLinks] Social Deferred AppLink: "));
    const std::string user = store.GetString(game::DeviceUserId::DEVICE_UNIQUE_ID);
    const std::string adid = store.GetString(vell::RecordingAttributionSdk::kAdidPrefsKey);
    // An empty string is found in any line, so an empty id would make the search below fail for
    // the wrong reason.
    ASSERT_FALSE(user.empty());
    ASSERT_FALSE(adid.empty());
    for (const std::string& line : log.Texts())
        for (const std::string& secret :
             {user, adid, std::string("ref-secret"), std::string("click-secret")})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST(SocialLinks, TheCampaignIsTheQueryOfTheLink) {
    struct Case {
        const char* url;
        const char* query;
    };
    // A question mark after the # belongs to the fragment and gives no query, while a bare one at
    // the end is kept as the query.
    for (const Case& c : std::vector<Case>{{"", ""},
                                           {"vell://open", ""},
                                           {"vell://open?a=1&b=2", "?a=1&b=2"},
                                           {"vell://open?a=1#top", "?a=1"},
                                           {"vell://open#top?a=1", ""},
                                           {"vell://open?", "?"}})
        EXPECT_EQ(game::SocialLinks::QueryOf(c.url), c.query) << c.url;
}

TEST(LaunchOptions, ALaunchUrlThatCannotBeALinkIsRefusedWithAReason) {
    // An empty result accepts the link; a refusal returns its reason.
    EXPECT_EQ(game::LaunchOptions::CheckLaunchUrl("vell://open?a=1"), "");
    EXPECT_EQ(game::LaunchOptions::CheckLaunchUrl("https://vell.invalid/x"), "");
    // In turn: no scheme, an empty scheme, one that starts with a digit, a space, a line break,
    // and a link of 7 + 2050 = 2057 characters, which is too long.
    for (const std::string& bad : {std::string("no-scheme"), std::string(":x"),
                                   std::string("1x://a"), std::string("vell://a b"),
                                   std::string("vell://a\nb"), "vell://" + std::string(2050, 'a')})
        EXPECT_NE(game::LaunchOptions::CheckLaunchUrl(bad), "") << bad;
}

}  // namespace
