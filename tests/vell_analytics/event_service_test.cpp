#include <gtest/gtest.h>

#include <string>

#include "tests/vell_analytics/analytics_test_support.h"
#include "vell/analytics/event_service/event_service_provider.h"

namespace {

using vell::AnalyticsValue;
using vell::test::Transcript;

class EventServiceTest : public vell::test::AnalyticsTest {
protected:
    void Start() {
        StartController(7).SetUserId("u-1");
        controller->UserProperties().SetProperty("UniqId", "u-1", false);
        controller->CreateProvider<vell::EventServiceProvider>(config);
    }
    vell::EventServiceConfig config;
};

TEST_F(EventServiceTest, ByDefaultOnlyImportantPropertiesAndEventsReachTheService) {
    Start();
    EXPECT_EQ(transcript, (Transcript{
                              "collection on",
                              "property InstallerName=manual",
                              "event Install InstallSource=manual:text "
                              "InstallMode=DeveloperBuild:text Appended=1:int GameTime=7:int",
                              "user u-1",
                          }));
    transcript.clear();
    controller->UserProperties().SetProperty("Common", "x", false);
    controller->UserProperties().SetProperty("Trk_Network", "net", true);
    vell::AnalyticsMap none;
    controller->TrackEvent("Minor", &none, false);
    EXPECT_EQ(transcript, (Transcript{"property Trk_Network=net"}));
}

TEST_F(EventServiceTest, NamesAndValuesAreCutInCharactersAndNumbersKeepTheirKind) {
    config.setOnlyImportantUserProperties = false;
    config.trackOnlyImportantEvents = false;
    Start();
    transcript.clear();
    // Two bytes a character: a cut in bytes would split one.
    std::string name;
    for (int i = 0; i < 45; ++i) name += "é";
    const auto first = [&](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "é";
        return text;
    };
    controller->UserProperties().SetProperty(name, name + name, false);
    const vell::AnalyticsMap parameters{
        {name, 3},     {"Big", std::int64_t{1} << 40}, {"TimeSpent", 12.5f}, {"Ratio", 0.25},
        {"Won", true}, {"Long", std::string(150, 'x')}};
    controller->TrackEvent(name, &parameters, false);
    controller->TrackEvent("NameOnly", nullptr, true);
    EXPECT_EQ(transcript, (Transcript{
                              "property " + first(24) + "=" + first(36),
                              "event " + first(40) + " " + first(40) +
                                  "=3:int Big=1099511627776:int "
                                  "TimeSpent=12.5:text Ratio=0.25:double Won=true:text Long=" +
                                  std::string(100, 'x') + ":text GameTime=7:int",
                              "event NameOnly",
                          }));
}

TEST_F(EventServiceTest, PurchasesAlwaysGoWithTheServicesParameters) {
    Start();
    transcript.clear();
    const vell::StoreProduct product{"gems", 1.99, "EUR", R"({"Store":"Other"})", "tx-1"};
    controller->TrackPurchaseUnverified(product);
    controller->TrackPurchaseVerified(product);
    const std::string parameters =
        " price=1.6915:double currency=EUR:text transaction_id=tx-1:text item_id=gems:text "
        "OrderId=tx-1:text GameTime=7:int";
    EXPECT_EQ(transcript,
              (Transcript{"event PurchaseUnverified" + parameters, "event Purchase" + parameters}));
}

}  // namespace
