#pragma once

#include <cstdint>

namespace vell {
class AnalyticsController;
}

namespace game {

// Starts the game's analytics: the controller, the user id, the processor and the providers the
// configuration assets switch on, with the records written to the save directory (and sent to
// the collector a configuration names, unless the run is offline). Nothing starts in China.
class GameAnalytics {
public:
    static constexpr const char* COUNTRY_CODE = "CN";

    // Once per run; a second call changes nothing.
    static void Init();
    // Null before Init, after a stop in China, or once the world has ended.
    static vell::AnalyticsController* Controller();

    static int GetStoreTaxPercent() { return 15; }
    // The profile's play time in whole seconds, saturated to 32 bits; 0 without a profile.
    static std::int32_t GameTime();

private:
    static void OpenRecords();
    static void CreateProviders(vell::AnalyticsController& controller);
    static void Reset();
};

}  // namespace game
