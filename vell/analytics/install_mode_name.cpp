/*
 * Maps an install mode to its analytics text; a value outside both cases gives "Unknown".
 */
#include "vell/analytics/install_mode_name.h"

namespace vell {

std::string_view InstallModeName(engine::InstallMode mode) {
    switch (mode) {
        case engine::InstallMode::Developer:
            return "DeveloperBuild";
        case engine::InstallMode::Release:
            return "Store";
    }
    return "Unknown";
}

}  // namespace vell
