#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/load_errors.h"

namespace game {

// What a table reload did. Problems found in the content stop it before anything is written; a
// file that could not be written is reported as well.
struct TableReload {
    engine::LoadErrors Errors;
    // The files rewritten, relative to the content directory, in the order written.
    std::vector<std::string> Written;
};

// The authoring step behind the shipped tables (the game itself never runs it): loads the content
// directory, refreshes every unique table in tables/ (rows gathered from the folder its _path
// names, rarity weights recomputed), sets the _dataTables list of every CoreManager in scenes/ and
// templates/ to those tables, and writes back, atomically, each file whose data changed. Content
// that does not load cleanly is left untouched, so that no unresolved reference is written away.
// The table, row and component classes the content uses must be registered.
TableReload ReloadTables(const std::filesystem::path& contentDir);

}  // namespace game
