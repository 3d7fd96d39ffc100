#pragma once

#include "vell/build_config/ibuild_config.h"
#include "vell/tools/config_singleton.h"

namespace vell {

// The configuration asset of one provider; a provider whose config is missing or not enabled is
// not created.
template <class T>
class AnalyticsConfig : public ConfigSingleton<T>, public IBuildConfig {
public:
    bool isEnabled = false;

    void Prebuild() override {}
};

}  // namespace vell
