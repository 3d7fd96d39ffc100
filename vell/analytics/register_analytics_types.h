#pragma once

namespace vell {

// The configuration assets of the analytics and its providers.
void RegisterAnalyticsTypes();

}  // namespace vell
