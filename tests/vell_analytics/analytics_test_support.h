/*
 * Lets analytics tests run the real controller and providers against SDK fakes. The fixture
 * installs a factory per SDK before a controller exists, so a provider that asks for its SDK gets
 * a fake; each fake turns a call into one line of text in a shared transcript, which the test
 * compares as a whole. Preferences go to a store in a temporary directory, and log lines are
 * captured for searching. StartController must run before anything is tracked, as it makes the
 * controller and the processor.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/storage.h"
#include "tests/platform/test_support.h"
#include "tests/vell_tools/test_support.h"
#include "vell/analytics/analytics_controller.h"
#include "vell/analytics/analytics_processor.h"
#include "vell/analytics/analytics_provider.h"
#include "vell/analytics/attribution/attribution_sdk.h"
#include "vell/analytics/attribution/tracker.h"
#include "vell/analytics/crash_reporter/crash_reporter_sdk.h"
#include "vell/analytics/event_service/event_service_sdk.h"
#include "vell/tools/player_prefs.h"

namespace vell::test {

// "name=value:kind" per entry, in order.
inline std::string Describe(const AnalyticsMap* map) {
    // A missing map reads differently from an empty one, which gives an empty string.
    if (!map) return "(none)";
    std::string text;
    for (const auto& [name, value] : *map) {
        if (!text.empty()) text += " ";
        text += name + "=" + value.ToText() + ":" +
                std::string(AnalyticsValue::KindName(value.GetKind()));
    }
    return text;
}

// One line per call an SDK or provider was asked to make.
using Transcript = std::vector<std::string>;

class FakeAttributionSdk final : public AttributionSdk {
public:
    // The transcript is held by reference and must outlive the fake; the fixture owns both it and
    // the controller.
    explicit FakeAttributionSdk(Transcript& transcript) : _t(transcript) {}
    void Start(const TrackerStartConfig& config, Tracker& tracker) override {
        // The config is copied, but the tracker is kept by address and is good just as long as its
        // owner lives.
        started = config;
        this->tracker = &tracker;
        _t.push_back(
            "start " + config.appToken +
            (config.environment == TrackerEnvironment::Sandbox ? " sandbox" : " production"));
    }
    void AddSessionCallbackParameter(const std::string& name, const std::string& value) override {
        _t.push_back("session " + name + "=" + value);
    }
    // Writes the token, the callback parameters in order, then the revenue and the transaction id
    // if they are set, as in "event tok revenue=1.6915 EUR tx=tx-1". Fields left out of the event
    // leave no trace in the line.
    void TrackEvent(const TrackerEvent& event) override {
        std::string line = "event " + event.token;
        for (const auto& [name, value] : event.callbackParameters) line += " " + name + "=" + value;
        if (event.revenue)
            line += " revenue=" + AnalyticsValue(*event.revenue).ToText() + " " + event.currency;
        if (!event.transactionId.empty()) line += " tx=" + event.transactionId;
        _t.push_back(line);
    }
    std::optional<TrackerAttribution> Attribution() const override {
        // Asking is recorded too, so a test can tell an SDK that was never asked from one that had
        // no answer. The method is const, but the transcript is a reference and can still be
        // written to.
        _t.push_back("attribution?");
        return attribution;
    }

    // Empty until a test fills it, which stands for an SDK that knows of no attribution yet.
    std::optional<TrackerAttribution> attribution;
    TrackerStartConfig started;
    Tracker* tracker = nullptr;

private:
    Transcript& _t;
};

class FakeEventServiceSdk final : public EventServiceSdk {
public:
    explicit FakeEventServiceSdk(Transcript& transcript) : _t(transcript) {}
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        _t.push_back(std::string("collection ") + (enabled ? "on" : "off"));
    }
    void SetUserId(const std::string& userId) override { _t.push_back("user " + userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        _t.push_back("property " + name + "=" + value);
    }
    void LogEvent(const std::string& name) override { _t.push_back("event " + name); }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        std::string line = "event " + name;
        for (const EventParameter& p : parameters) {
            line += " " + p.name + "=";
            // The kind is written after the value, so that an integer and a double with the same
            // text stay apart. The last branch takes the value as a string; std::get would throw
            // if it held any other type.
            if (const auto* i = std::get_if<std::int64_t>(&p.value))
                line += std::to_string(*i) + ":int";
            else if (const auto* d = std::get_if<double>(&p.value))
                line += AnalyticsValue(*d).ToText() + ":double";
            else
                line += std::get<std::string>(p.value) + ":text";
        }
        _t.push_back(line);
    }

private:
    Transcript& _t;
};

class FakeCrashReporterSdk final : public CrashReporterSdk {
public:
    explicit FakeCrashReporterSdk(Transcript& transcript) : _t(transcript) {}
    // The event service fake words this call the same way, so a transcript shared by both shows
    // two equal lines.
    void SetUserId(const std::string& userId) override { _t.push_back("user " + userId); }
    void SetCustomKey(const std::string& name, const std::string& value) override {
        _t.push_back("key " + name + "=" + value);
    }

private:
    Transcript& _t;
};

// A processor that collects nothing and lets the test track through it.
class TestProcessor final : public AnalyticsProcessor {
public:
    void CollectAllUserProperties() override { ++collected; }
    // True just when the properties were collected before, so it records the order of the two
    // calls and not merely that this one came.
    void SubscribeForEvents() override { subscribed = collected > 0; }
    void AppendPropertiesToInstallEvent(AnalyticsMap& properties) override {
        // A marker property, by which a test can see that the processor had its say in the install
        // event.
        properties.Set("Appended", 1);
    }
    void Track(const std::string& name, const AnalyticsMap* properties, bool isImportant) {
        TrackEvent(name, properties, isImportant);
    }
    void Buy(const StoreProduct& product) { TrackPurchaseVerified(product); }

    int collected = 0;
    bool subscribed = false;
};

// A world, a preference store in a directory of its own handed to the tools, every log line
// caught, and SDK fakes that write into one transcript.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(&store);
        AttributionSdk::UseFactory([this] {
            auto sdk = std::make_unique<FakeAttributionSdk>(transcript);
            // The pointer is taken before ownership passes to whoever asked for the SDK. It stays
            // null until a provider has been created, and is valid while that owner keeps the SDK.
            attributionSdk = sdk.get();
            return sdk;
        });
        EventServiceSdk::UseFactory(
            [this] { return std::make_unique<FakeEventServiceSdk>(transcript); });
        CrashReporterSdk::UseFactory(
            [this] { return std::make_unique<FakeCrashReporterSdk>(transcript); });
    }
    // The store is a member and is destroyed after this, so the tools must let go of it first.
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    // A controller with the test processor, as the game starts one.
    AnalyticsController& StartController(std::int32_t gameTime = 7) {
        controller = std::make_unique<AnalyticsController>();
        controller->Init([gameTime] { return gameTime; });
        processor = &controller->CreateProcessor<TestProcessor>();
        return *controller;
    }

    // Finds the part anywhere within a captured line, so a prefix or a fragment is enough.
    bool Logged(const std::string& part) const {
        for (const std::string& line : log.Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::World world;
    // Each of the directory, storage and store is built from the one before, so their order
    // matters. The controller is declared after the transcript and is therefore destroyed first,
    // while the fakes it holds can still refer to it.
    engine::test::TempDir dir;
    engine::Storage storage{dir.path()};
    engine::PreferenceStore store{storage};
    LogCapture log;
    Transcript transcript;
    FakeAttributionSdk* attributionSdk = nullptr;
    std::unique_ptr<AnalyticsController> controller;
    TestProcessor* processor = nullptr;
};

}  // namespace vell::test
