#pragma once

#include <string>

#include "vell/analytics/analytics_attribution_data.h"

namespace game {

// An attribution told by an app link: its campaign is the link's query ("?..."), or empty.
class LinkAttributionData final : public vell::AnalyticsAttributionData {
public:
    explicit LinkAttributionData(std::string campaign)
        : vell::AnalyticsAttributionData(std::move(campaign)) {}
};

}  // namespace game
