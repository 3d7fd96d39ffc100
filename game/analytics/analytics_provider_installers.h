#pragma once

namespace vell {
class AnalyticsController;
class TrackerAttributionData;
}  // namespace vell

namespace game {

// Creates one provider when its configuration asset exists and is enabled; otherwise nothing.
class AnalyticsProviderInstaller {
public:
    virtual ~AnalyticsProviderInstaller() = default;
    virtual void Install(vell::AnalyticsController& controller) = 0;
};

// Also passes every attribution on to the game as an AttributionReceivedEvent.
class AttributionProviderInstaller final : public AnalyticsProviderInstaller {
public:
    void Install(vell::AnalyticsController& controller) override;
    static void OnAttributionGot(const vell::TrackerAttributionData& data);
};

class EventServiceProviderInstaller final : public AnalyticsProviderInstaller {
public:
    void Install(vell::AnalyticsController& controller) override;
};

class CrashReporterProviderInstaller final : public AnalyticsProviderInstaller {
public:
    void Install(vell::AnalyticsController& controller) override;
};

}  // namespace game
