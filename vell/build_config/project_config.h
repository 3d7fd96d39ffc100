#pragma once

#include <string>

#include "vell/build_config/ibuild_config.h"
#include "vell/tools/config_singleton.h"

namespace vell {

// Project-wide settings of the product. The running game reads only isEventServiceActive.
class ProjectConfig final : public ConfigSingleton<ProjectConfig>, public IBuildConfig {
public:
    std::string companyName;
    std::string productName;
    std::string applicationIdentifier;
    std::string appleId;
    std::string privacyPolicyUrl;
    std::string userTermsUrl;
    std::string googleStoreUrl;
    std::string appleStoreUrl;
    // The events backend and the crash reporter are created at start-up.
    bool isEventServiceActive = false;

    void Prebuild() override {}

    template <class V>
    void Visit(V& v) {
        v("companyName", companyName);
        v("productName", productName);
        v("applicationIdentifier", applicationIdentifier);
        v("appleId", appleId);
        v("privacyPolicyUrl", privacyPolicyUrl);
        v("userTermsUrl", userTermsUrl);
        v("googleStoreUrl", googleStoreUrl);
        v("appleStoreUrl", appleStoreUrl);
        v("isEventServiceActive", isEventServiceActive);
    }
};

}  // namespace vell
