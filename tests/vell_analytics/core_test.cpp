#include <gtest/gtest.h>

#include <locale>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/vell_analytics/analytics_test_support.h"
#include "vell/analytics/analytics_config.h"
#include "vell/analytics/analytics_names.h"
#include "vell/analytics/id_tag.h"

namespace fixtures {

struct TestConfig : vell::AnalyticsConfig<TestConfig> {
    template <class V>
    void Visit(V&) {}
};

vell::test::Transcript* g_transcript = nullptr;

// Writes every call it is given, prefixed by its class name.
template <class Self>
class RecordingProvider : public vell::AnalyticsProviderOf<TestConfig> {
public:
    void Activate() override { Add("Activate"); }
    void SetUserId(const std::string& userId) override { Add("SetUserId " + userId); }
    void SetUserProperty(const std::string& name, const vell::AnalyticsValue& value,
                         bool isImportant) override {
        Add("SetUserProperty " + name + "=" + value.ToText() + Importance(isImportant));
    }
    void SetUserProperties(const vell::AnalyticsMap& properties, bool isImportant) override {
        Add("SetUserProperties " + vell::test::Describe(&properties) + Importance(isImportant));
    }
    void UnsetUserProperty(const std::string& name, bool isImportant) override {
        Add("UnsetUserProperty " + name + Importance(isImportant));
    }
    void TrackEvent(const std::string& name, const vell::AnalyticsMap* properties,
                    bool isImportant) override {
        Add("TrackEvent " + name + " " + vell::test::Describe(properties) +
            Importance(isImportant));
    }
    void TrackPurchaseUnverified(const vell::StoreProduct& p) override {
        Add("Unverified " + p.ProductId);
    }
    void TrackPurchaseVerified(const vell::StoreProduct& p) override {
        Add("Verified " + p.ProductId);
    }

private:
    static std::string Importance(bool isImportant) { return isImportant ? " !" : ""; }
    void Add(const std::string& line) {
        if (g_transcript) g_transcript->push_back(vell::SimpleTypeName<Self>() + ": " + line);
    }
};

struct ProviderA final : RecordingProvider<ProviderA> {};
struct ProviderB final : RecordingProvider<ProviderB> {};

}  // namespace fixtures

namespace {

using fixtures::ProviderA;
using fixtures::ProviderB;
using fixtures::TestConfig;
using vell::AnalyticsController;
using vell::AnalyticsMap;
using vell::AnalyticsValue;
using vell::test::Transcript;

class CoreTest : public vell::test::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        fixtures::g_transcript = &transcript;
    }
    void TearDown() override {
        fixtures::g_transcript = nullptr;
        AnalyticsTest::TearDown();
    }
    TestConfig config;
};

// A decimal comma in the program's locale must not reach the numbers analytics sends.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(AnalyticsValue, TextIsTheShortestRoundTripInAnyLocaleAndOnlyNoneIsEmpty) {
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    struct Case {
        AnalyticsValue value;
        std::string text;
        AnalyticsValue::Kind kind;
    };
    const std::vector<Case> cases = {
        {12.5f, "12.5", AnalyticsValue::Kind::Float},
        {0.1f, "0.1", AnalyticsValue::Kind::Float},
        {1.99 * 0.85, "1.6915", AnalyticsValue::Kind::Double},
        {1234567.0, "1234567", AnalyticsValue::Kind::Double},
        {std::int32_t{-42}, "-42", AnalyticsValue::Kind::Int32},
        {std::int64_t{1} << 40, "1099511627776", AnalyticsValue::Kind::Int64},
        {true, "true", AnalyticsValue::Kind::Bool},
        {"", "", AnalyticsValue::Kind::Text},
        {AnalyticsValue::Object{"Store"}, "Store", AnalyticsValue::Kind::Object},
        {AnalyticsValue(), "", AnalyticsValue::Kind::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToText(), c.text) << c.text;
        EXPECT_EQ(c.value.GetKind(), c.kind) << c.text;
        EXPECT_EQ(c.value.IsNone(), c.kind == AnalyticsValue::Kind::None) << c.text;
    }
    std::locale::global(before);
}

TEST(AnalyticsMap, KeepsFirstInsertionOrderWhenAValueIsReplaced) {
    AnalyticsMap map{{"b", 1}, {"a", 2}};
    map.Set("b", 3);
    map.Set("c", 4);
    EXPECT_EQ(vell::test::Describe(&map), "b=3:int32 a=2:int32 c=4:int32");
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    EXPECT_EQ(vell::test::Describe(&map), "b=3:int32 c=4:int32");
}

TEST(IdTag, IsShortStableAndDoesNotShowTheId) {
    // The first bytes of SHA-256("abc") (ba7816bf...).
    EXPECT_EQ(vell::IdTag("abc"), "id-ba7816bf8f");
    EXPECT_EQ(vell::IdTag("ef328fc7-c754-4040"), vell::IdTag("ef328fc7-c754-4040"));
    EXPECT_NE(vell::IdTag("a"), vell::IdTag("b"));
    EXPECT_EQ(vell::IdTag(""), "");
    // Past one block of the hash.
    EXPECT_EQ(vell::IdTag(std::string(1000, 'a')), "id-41edece42d");
}

TEST_F(CoreTest, ALateProviderGetsTheUserIdAfterItsInstallCheckAndBeforeLaterEvents) {
    AnalyticsController& c = StartController();
    EXPECT_EQ(processor->collected, 1);
    EXPECT_TRUE(processor->subscribed);
    c.SetUserId("user-1");
    c.CreateProvider<ProviderA>(config);
    processor->Track("Later", nullptr, false);
    EXPECT_EQ(transcript, (Transcript{
                              "ProviderA: Activate",
                              "ProviderA: TrackEvent Install InstallSource=manual:text "
                              "InstallMode=DeveloperBuild:object Appended=1:int32 !",
                              "ProviderA: SetUserId user-1",
                              "ProviderA: TrackEvent Later (none)",
                          }));
    EXPECT_EQ(store.GetInt("ProviderA_InstallSent"), 1);
    EXPECT_EQ(log.Texts()[0], "[AnalyticsController] Create processor TestProcessor");
    EXPECT_TRUE(Logged("[AnalyticsController] Create provider ProviderA"));
    EXPECT_TRUE(Logged("[AnalyticsController] Track event Later"));
    // The id itself never shows in the log, its tag does.
    EXPECT_TRUE(Logged("[AnalyticsController] Set userId " + vell::IdTag("user-1")));
    EXPECT_FALSE(Logged("user-1"));
}

TEST_F(CoreTest, EachProviderClassReportsTheInstallOncePerDevice) {
    {
        AnalyticsController& c = StartController();
        c.CreateProvider<ProviderA>(config);
        c.CreateProvider<ProviderB>(config);
    }
    const auto installs = [&] {
        int n = 0;
        for (const std::string& line : transcript)
            n += line.find("TrackEvent Install") != std::string::npos;
        return n;
    };
    EXPECT_EQ(installs(), 2);
    transcript.clear();
    AnalyticsController& again = StartController();
    again.CreateProvider<ProviderA>(config);
    again.CreateProvider<ProviderB>(config);
    EXPECT_EQ(installs(), 0);
    EXPECT_EQ(transcript, (Transcript{"ProviderA: Activate", "ProviderB: Activate"}));
}

TEST_F(CoreTest, AProviderBeforeTheProcessorIsRefusedAndNothingIsMade) {
    AnalyticsController c;
    try {
        c.CreateProvider<ProviderA>(config);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Processor must be created before creating a provider");
    }
    EXPECT_TRUE(c.Providers().empty());
    EXPECT_TRUE(transcript.empty());
}

TEST_F(CoreTest, UserPropertiesReachEveryProviderAndAnEmptyEntryIsUnsetWithAWarning) {
    AnalyticsController& c = StartController();
    c.CreateProvider<ProviderA>(config);
    c.CreateProvider<ProviderB>(config);
    transcript.clear();
    log.Clear();
    c.UserProperties().SetProperties({{"Set", "x"}, {"Empty", AnalyticsValue()}}, false);
    EXPECT_EQ(transcript, (Transcript{
                              "ProviderA: UnsetUserProperty Empty",
                              "ProviderB: UnsetUserProperty Empty",
                              "ProviderA: SetUserProperties Set=x:text",
                              "ProviderB: SetUserProperties Set=x:text",
                          }));
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"[AnalyticsUserProperties] Property Empty is null"}));
    EXPECT_EQ(log.Lines()[0].severity, engine::Severity::Warning);

    // Important and common are two maps: the same name lives in both, and an empty text is a
    // value, not an unset.
    c.UserProperties().SetProperty("Both", 1, true);
    c.UserProperties().SetProperty("Both", "", false);
    EXPECT_EQ(c.UserProperties().ImportantProperties().Find("Both")->ToText(), "1");
    ASSERT_NE(c.UserProperties().CommonProperties().Find("Both"), nullptr);
    EXPECT_EQ(c.UserProperties().CommonProperties().Find("Both")->GetKind(),
              AnalyticsValue::Kind::Text);
    // The properties known before any provider: the installer (important), the mode (common).
    EXPECT_EQ(c.UserProperties().ImportantProperties().Find("InstallerName")->ToText(), "manual");
    EXPECT_EQ(c.UserProperties().CommonProperties().Find("InstallMode")->ToText(),
              "DeveloperBuild");
}

TEST_F(CoreTest, StoreTaxSetsThePriceMultiplier) {
    AnalyticsController& c = StartController();
    EXPECT_EQ(c.PriceMultiplier(), 0.85);
    const vell::AnalyticsProvider& provider = c.CreateProvider<ProviderA>(config);
    EXPECT_EQ(AnalyticsValue(provider.GetProductPriceWithoutTax({"sku", 1.99})).ToText(), "1.6915");
    c.SetStoreTaxInPercent(30);
    EXPECT_EQ(c.PriceMultiplier(), 0.7);
    c.SetStoreTaxInPercent(0);
    EXPECT_EQ(c.PriceMultiplier(), 1.0);
    c.SetStoreTaxAsMultiplier(0.5);
    EXPECT_EQ(c.PriceMultiplier(), 0.5);
    EXPECT_TRUE(Logged("[AnalyticsController] Set store tax 30"));
    EXPECT_TRUE(Logged("[AnalyticsController] Set store price multiplier 0.5"));
}

TEST_F(CoreTest, TheOrderIdComesFromTheReceiptAndAnUnreadableOneGivesUnknown) {
    AnalyticsController& c = StartController();
    const vell::AnalyticsProvider& provider = c.CreateProvider<ProviderA>(config);
    // A store's receipt nests JSON in text twice over.
    const auto google = [](const nlohmann::json& payload) {
        return nlohmann::json{{"Store", "GooglePlay"}, {"Payload", payload.dump()}}.dump();
    };
    const auto withJson = [](const nlohmann::json& purchase) {
        return nlohmann::json{{"json", purchase.dump()}};
    };
    struct Case {
        std::string receipt;
        std::string orderId;
    };
    const std::vector<Case> cases = {
        {google(withJson({{"orderId", "GPA.1234"}})), "GPA.1234"},
        {R"({"Store":"AppleAppStore","Payload":"x"})", "tx-9"},
        {"not json", "unknown"},
        {"", "unknown"},
        {R"({"Store":"GooglePlay"})", "unknown"},
        {R"({"Store":"GooglePlay","Payload":"not json"})", "unknown"},
        {google({{"other", 1}}), "unknown"},
        {google({{"json", "not json"}}), "unknown"},
        {google(withJson({{"other", "x"}})), "unknown"},
        {google(withJson({{"orderId", 7}})), "unknown"},
    };
    for (const Case& k : cases) {
        log.Clear();
        vell::StoreProduct product{"sku", 1.99, "EUR", k.receipt, "tx-9"};
        EXPECT_EQ(provider.GetOrderId(product), k.orderId) << k.receipt;
        EXPECT_EQ(Logged("[ProviderA] No product receipt"), k.orderId == "unknown") << k.receipt;
    }
    // Still reported.
    transcript.clear();
    processor->Buy({"sku", 1.99, "EUR", "not json", "tx-9"});
    EXPECT_EQ(transcript, (Transcript{"ProviderA: Verified sku"}));
}

}  // namespace
