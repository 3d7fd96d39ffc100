#pragma once

#include <string>
#include <string_view>

namespace game {

struct AppLinkResult;

// Turns the social SDK's app links into attributions for the game: every answer, even an empty
// one, raises an AttributionReceivedEvent with the link's query as its campaign.
class SocialLinks {
public:
    static void Init();
    // "?a=1&b=2" of "app://open?a=1&b=2#top"; empty without a query.
    static std::string QueryOf(std::string_view url);

private:
    static void FetchLinks();
    static void OnAppLink(const AppLinkResult& result);
    static void OnDeferredAppLink(const AppLinkResult& result);
    static void Tell(const char* what, const AppLinkResult& result);
    static void Reset();
};

}  // namespace game
