// One analytics event through the controller to the three providers and their record-writing
// SDKs, into the sink: the cost a game happening adds to the main thread. The disk is forced by
// the sink's own thread, so nothing here waits for it.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/storage.h"
#include "vell/analytics/analytics_controller.h"
#include "vell/analytics/attribution/attribution_provider.h"
#include "vell/analytics/crash_reporter/crash_reporter_provider.h"
#include "vell/analytics/event_service/event_service_provider.h"
#include "vell/analytics/records/analytics_records.h"
#include "vell/tools/player_prefs.h"

namespace {

struct NoProcessor final : vell::AnalyticsProcessor {
    void CollectAllUserProperties() override {}
    void SubscribeForEvents() override {}
    void AppendPropertiesToInstallEvent(vell::AnalyticsMap&) override {}
};

// A world with all three providers writing records into a directory of its own.
struct Analytics {
    Analytics() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vg-bench-XXXXXX").string();
        directory = ::mkdtemp(pattern.data());
        storage = std::make_unique<engine::Storage>(directory);
        prefs = std::make_unique<engine::PreferenceStore>(*storage);
        vell::PlayerPrefs::Use(prefs.get());
        // Segments large enough that the figures are of writing, not of rotating.
        vell::AnalyticsRecords::Open(directory, {{64 << 20, 1u << 30}, {}});
        attribution.eventTokens = {{"QuestCompleted", "tok"}};
        controller.Init([] { return 42; });
        controller.SetUserId("0b6e3d2a-8f41-4c57-9d3e-2a61f0c4b7e9");
        controller.CreateProcessor<NoProcessor>();
        controller.CreateProvider<vell::AttributionProvider>(attribution);
        controller.CreateProvider<vell::EventServiceProvider>(events);
        controller.CreateProvider<vell::CrashReporterProvider>(crash);
    }
    ~Analytics() {
        vell::PlayerPrefs::Use(nullptr);
        std::filesystem::remove_all(directory);
    }

    engine::World world;
    std::filesystem::path directory;
    std::unique_ptr<engine::Storage> storage;
    std::unique_ptr<engine::PreferenceStore> prefs;
    vell::AttributionProviderConfig attribution;
    vell::EventServiceConfig events;
    vell::CrashReporterConfig crash;
    vell::AnalyticsController controller;
};

const vell::AnalyticsMap kQuest{{"Quest", "@Q_KILL_100_ENEMIES"}, {"TimeSpent", 1234.5f}};

void TrackEventToAllProviders(benchmark::State& state) {
    Analytics analytics;
    for (auto _ : state) analytics.controller.TrackEvent("QuestCompleted", &kQuest, true);
    state.counters["records"] = static_cast<double>(vell::AnalyticsRecords::Sink()->WrittenCount());
}
BENCHMARK(TrackEventToAllProviders)->Unit(benchmark::kMicrosecond);

// A busy frame: a hundred events at once.
void HundredEventsInOneFrame(benchmark::State& state) {
    Analytics analytics;
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            analytics.controller.TrackEvent("QuestCompleted", &kQuest, true);
}
BENCHMARK(HundredEventsInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
