#pragma once

#include <string>

#include "vell/build_config/ibuild_config.h"
#include "vell/tools/config_singleton.h"

namespace vell {

// The social network's application settings. Copying them into that SDK's own settings is the
// SDK's tooling; nothing of it runs in the game.
class SocialSdkConfig final : public ConfigSingleton<SocialSdkConfig>, public IBuildConfig {
public:
    std::string appId;
    std::string appName;
    std::string dataDeletionInstruction;

    void Prebuild() override {}

    template <class V>
    void Visit(V& v) {
        v("appId", appId);
        v("appName", appName);
        v("dataDeletionInstruction", dataDeletionInstruction);
    }
};

}  // namespace vell
