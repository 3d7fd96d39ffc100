#pragma once

#include <string_view>

#include "engine/platform/device.h"

namespace vell {

// The install mode as analytics names it: a developer's build is "DeveloperBuild", a release
// build "Store".
std::string_view InstallModeName(engine::InstallMode mode);

}  // namespace vell
