/*
 * Asks the social SDK for the opening link and the deferred link, and raises each answer as an
 * attribution event. Init makes the SDK once and fetches straight away if it is ready, or else
 * from its ready callback. The SDK lives in one static slot until the world ends.
 */
#include "game/analytics/social_links.h"

#include <memory>

#include "game/analytics/link_attribution_data.h"
#include "game/analytics/social_sdk.h"
#include "game/core/events/core_events.h"
#include "game/core/game_events.h"
#include "vell/analytics/id_tag.h"
#include "vell/tools/log.h"
#include "vell/tools/world_bound_state.h"

namespace game {
namespace {

std::unique_ptr<SocialSdk>& Sdk() {
    static std::unique_ptr<SocialSdk> sdk;
    return sdk;
}

}  // namespace

void SocialLinks::Init() {
    vell::WorldBoundState::ResetAtWorldEnd(&Reset);
    if (!Sdk()) Sdk() = SocialSdk::Make();
    if (Sdk()->IsInitialized())
        FetchLinks();
    else
        Sdk()->Init(&FetchLinks);
}

void SocialLinks::FetchLinks() {
    // A ready callback that runs after Reset finds the slot empty.
    if (!Sdk()) return;
    Sdk()->FetchAppLink(&OnAppLink);
    Sdk()->FetchDeferredAppLink(&OnDeferredAppLink);
}

void SocialLinks::OnAppLink(const AppLinkResult& result) {
    Tell("Social AppLink: ", result);
}

void SocialLinks::OnDeferredAppLink(const AppLinkResult& result) {
    Tell("Social Deferred AppLink: ", result);
}

void SocialLinks::Tell(const char* what, const AppLinkResult& result) {
    // A link may carry click ids and tokens: the log shows a tag of the answer.
    vell::Log::Info<SocialLinks>(what + vell::IdTag(result.rawResult));
    // The event points at this local, so a listener must not keep the pointer after Raise returns.
    LinkAttributionData data(QueryOf(result.url));
    GameEvents::Raise(AttributionReceivedEvent(&data));
}

std::string SocialLinks::QueryOf(std::string_view url) {
    const std::string_view beforeFragment = url.substr(0, url.find('#'));
    const std::size_t query = beforeFragment.find('?');
    if (query == std::string_view::npos) return {};
    return std::string(beforeFragment.substr(query));
}

void SocialLinks::Reset() {
    Sdk().reset();
}

}  // namespace game
