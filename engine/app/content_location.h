#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where a run finds its content when the command line names none, first match wins:
//   1. "content" beside the executable (a copied or unpacked game);
//   2. "../share/<folder>/content" from the executable (an installed game, `cmake --install`);
//   3. the source tree a build came from, named by "<executable>.content" beside a binary that
//      was not installed (the build writes it; installing leaves it behind);
//   4. "content" in the working directory.
// Returns the last candidate when none exists, so that the error names a path.
std::filesystem::path LocateContent(const std::filesystem::path& executable,
                                    std::string_view folder);

// This process's executable, or argv0 when the system cannot tell.
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace engine
