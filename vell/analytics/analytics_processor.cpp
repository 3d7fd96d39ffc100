/*
 * Starts a processor; the pointer is stored first so both overrides can use it.
 */
#include "vell/analytics/analytics_processor.h"

namespace vell {

void AnalyticsProcessor::Init(AnalyticsUserProperties& userProperties) {
    UserProperties = &userProperties;
    CollectAllUserProperties();
    SubscribeForEvents();
}

}  // namespace vell
