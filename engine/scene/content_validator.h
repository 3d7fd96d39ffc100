#pragma once

#include <filesystem>

#include "engine/reflect/load_errors.h"

namespace engine {

// Loads every asset of a content directory and builds every scene without starting it (nothing
// wakes up, nothing is written), which checks every field, the required ones included, as any
// load does. Returns every problem, each under the file it is in.
LoadErrors ValidateContent(const std::filesystem::path& directory);

}  // namespace engine
