#pragma once

#include <string>

#include "vell/tools/config_singleton.h"

namespace vell {

// Where the analytics records go. No address: they stay in files of the data directory. The
// address is all a client knows of the collector; nothing secret belongs here.
class AnalyticsCollectorConfig final : public ConfigSingleton<AnalyticsCollectorConfig> {
public:
    std::string url;
    float batchDelaySeconds = 5;
    float maxBackoffSeconds = 300;
    int segmentKilobytes = 64;
    int maxKilobytes = 4096;

    template <class V>
    void Visit(V& v) {
        v("url", url);
        v("batchDelaySeconds", batchDelaySeconds);
        v("maxBackoffSeconds", maxBackoffSeconds);
        v("segmentKilobytes", segmentKilobytes);
        v("maxKilobytes", maxKilobytes);
    }
};

}  // namespace vell
