/*
 * Turns a table's folder name into the file stems that Gather resolves to rows, and rejects a name
 * that would lead out of the content directory.
 */
#include "game/core/tables/row_source.h"

#include "engine/assets/json_file.h"

namespace game {
namespace fs = std::filesystem;

RowSource::RowSource(const engine::Content& content, fs::path directory, engine::LoadErrors& errors)
    : _content(content), _directory(std::move(directory)), _errors(errors) {}

std::vector<std::string> RowSource::Names(const char* kind, const std::string& folder) const {
    // Normalizing first resolves inner steps: "a/../b" becomes "b" and passes, while "../b" keeps
    // its ".." and is rejected.
    const fs::path relative = fs::path(folder).lexically_normal();
    bool escapes = relative.is_absolute() || relative.has_root_name();
    for (const fs::path& part : relative)
        if (part == "..") escapes = true;
    if (escapes) {
        _errors.Add(
            {_file, _table, "_path", "'" + folder + "' is not a folder inside the content"});
        return {};
    }
    std::vector<std::string> names;
    for (const fs::path& file : engine::JsonFilesUnder(_directory / kind / relative))
        names.push_back(file.stem().string());
    return names;
}

}  // namespace game
