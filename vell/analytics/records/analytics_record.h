#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vell/analytics/analytics_value.h"

namespace vell {

// One call a backend's SDK was asked to make, as the records keep it.
struct AnalyticsRecord {
    struct Param {
        std::string name;
        AnalyticsValue value;
    };

    std::string backend;
    std::string op;
    std::string userId;
    std::string name;
    std::vector<Param> params;

    AnalyticsRecord& Add(std::string paramName, AnalyticsValue value) {
        params.push_back({std::move(paramName), std::move(value)});
        return *this;
    }

    // One JSON line (without its newline): {"ts", "seq", "id", "backend", "op", "user_id",
    // "name", "params": [{"name", "type", "value"}...]}. Numbers stay numbers, texts texts.
    std::string ToLine(std::int64_t timestampMs, std::uint64_t seq, const std::string& id) const;
};

}  // namespace vell
