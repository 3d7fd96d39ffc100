#pragma once

#include <string>

namespace vell {

// Where an install came from, as one backend or link tells it.
class AnalyticsAttributionData {
public:
    virtual ~AnalyticsAttributionData() = default;
    std::string Campaign;

protected:
    explicit AnalyticsAttributionData(std::string campaign) : Campaign(std::move(campaign)) {}
};

}  // namespace vell
