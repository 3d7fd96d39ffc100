#pragma once

#include <filesystem>

#include "engine/reflect/load_errors.h"

namespace engine {

// Loads every asset of a content directory and builds every scene without starting it (nothing
// wakes up, nothing is written), then checks the fields marked required. Returns every problem.
LoadErrors ValidateContent(const std::filesystem::path& directory);

}  // namespace engine
