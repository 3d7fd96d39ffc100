#include "game/analytics/social_sdk.h"

#include <nlohmann/json.hpp>

#include "game/core/launch_options.h"
#include "vell/analytics/records/analytics_records.h"
#include "vell/tools/world_bound_state.h"

namespace game {
namespace {

SocialSdk::Factory& FactorySlot() {
    static SocialSdk::Factory factory;
    return factory;
}

void ResetFactory() {
    FactorySlot() = nullptr;
}

AppLinkResult Answer(const std::string& url) {
    if (url.empty()) return {};
    nlohmann::json raw;
    raw["url"] = url;
    // With the replace handler, bytes that are not valid UTF-8 are substituted in the raw answer,
    // where the default would throw. The url field keeps the original bytes.
    return {url, raw.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

void Record(const char* op, const AppLinkResult& result) {
    vell::AnalyticsRecords::Write(
        vell::AnalyticsRecord{DesktopSocialSdk::kBackend, op, "", "", {}}.Add("url", result.url));
}

}  // namespace

void SocialSdk::UseFactory(Factory factory) {
    vell::WorldBoundState::ResetAtWorldEnd(&ResetFactory);
    FactorySlot() = std::move(factory);
}

std::unique_ptr<SocialSdk> SocialSdk::Make() {
    // Tested before the call because calling an empty std::function throws.
    if (FactorySlot()) return FactorySlot()();
    return std::make_unique<DesktopSocialSdk>();
}

void DesktopSocialSdk::Init(std::function<void()> onReady) {
    // Set before onReady, which runs inside this call and may already ask IsInitialized.
    _initialized = true;
    vell::AnalyticsRecords::Write(vell::AnalyticsRecord{kBackend, "init", "", "", {}});
    if (onReady) onReady();
}

void DesktopSocialSdk::FetchAppLink(LinkCallback callback) {
    const AppLinkResult result = Answer(LaunchOptions::LaunchUrl);
    Record("fetch_app_link", result);
    if (callback) callback(result);
}

void DesktopSocialSdk::FetchDeferredAppLink(LinkCallback callback) {
    const AppLinkResult result;
    Record("fetch_deferred_app_link", result);
    if (callback) callback(result);
}

}  // namespace game
