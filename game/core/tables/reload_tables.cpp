/*
 * Rebuilds the shipped tables in two phases, first computing and then writing. ReloadTables loads
 * the content, refreshes the unique tables in memory and compares the new JSON of tables, scenes
 * and templates with the files on disk. Differences are queued as PendingWrite entries, and the
 * queue is written only if no error has been recorded by then. Loading, RowSource and the file
 * reads share one error list, so the checks between the steps stop the run whichever of them
 * reported a problem.
 */
#include "game/core/tables/reload_tables.h"

#include <cmath>

#include "engine/assets/content.h"
#include "engine/assets/json_file.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"
#include "engine/reflect/json_writer.h"
#include "engine/reflect/type_registry.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"

namespace game {
namespace fs = std::filesystem;
namespace {

// A changed file held in memory until the checks have passed; json is its complete new content.
struct PendingWrite {
    fs::path file;
    std::string relative;
    engine::Json json;
};

std::string RelativeName(const fs::path& file, const fs::path& dir) {
    return fs::relative(file, dir).generic_string();
}

// The table's class must be registered, because its entry supplies both the "type" value and the
// function that writes the fields.
engine::Json TableJson(DataTable& table) {
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(table);
    engine::Json json = engine::Json::object();
    json["type"] = info->name;
    engine::JsonWriter writer(json);
    info->write(table, writer);
    return json;
}

// Sets _dataTables of every CoreManager component in an object tree; true when one changed.
bool SetDataTables(engine::Json& node, const engine::Json& names, int& managers) {
    bool changed = false;
    if (node.is_object()) {
        auto type = node.find("type");
        if (type != node.end() && *type == "CoreManager") {
            ++managers;
            auto list = node.find("_dataTables");
            // The comparison includes order, so the same names in another order also count as a
            // change.
            if (list == node.end() || *list != names) {
                node["_dataTables"] = names;
                changed = true;
            }
        }
        // The |= evaluates the call even when changed is already true; a short-circuiting || would
        // skip the remaining children and leave managers too low.
        for (auto& [key, value] : node.items()) changed |= SetDataTables(value, names, managers);
    } else if (node.is_array()) {
        for (auto& element : node) changed |= SetDataTables(element, names, managers);
    }
    return changed;
}

// A number beyond a double's range reads as an infinity, which a rewrite would turn into null.
bool HoldsInfinity(const engine::Json& node) {
    if (node.is_number_float()) return !std::isfinite(node.get<double>());
    if (!node.is_structured()) return false;
    for (const engine::Json& value : node)
        if (HoldsInfinity(value)) return true;
    return false;
}

}  // namespace

TableReload ReloadTables(const fs::path& contentDir) {
    TableReload result;
    // A world of its own, so that the templates loaded here never join the caller's content.
    engine::World world;
    engine::Content& content = engine::Content::Current();
    result.Errors = content.Load(contentDir);
    if (!result.Errors.Empty()) return result;

    // Tables in load order; only unique ones make up the list.
    std::vector<PendingWrite> writes;
    std::vector<std::pair<DataTable*, fs::path>> unique;
    for (const fs::path& file : engine::JsonFilesUnder(contentDir / "tables")) {
        // Assets are looked up by file stem, so tables/a/Weapons.json is found as "Weapons". Files
        // that hold no table drop out here, as do tables that are not unique.
        auto* table = dynamic_cast<DataTable*>(content.FindAsset(file.stem().string()));
        if (table && table->Unique()) unique.emplace_back(table, file);
    }
    RowSource rows(content, contentDir, result.Errors);
    // Refreshing every table before the error check lets one run report the problems of all of
    // them.
    for (auto& [table, file] : unique) {
        rows.ForTable(RelativeName(file, contentDir), table->Name());
        table->Refresh(rows);
    }
    if (!result.Errors.Empty()) return result;

    engine::Json names = engine::Json::array();
    for (auto& [table, file] : unique) {
        names.push_back(table->Name());
        const std::string relative = RelativeName(file, contentDir);
        engine::Json json = TableJson(*table);
        auto old = engine::ReadJsonFile(file, relative, result.Errors);
        // Compares parsed data and not text, so a difference in formatting alone causes no
        // rewrite.
        if (!old || *old != json) writes.push_back({file, relative, std::move(json)});
    }

    int managers = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const fs::path& file : engine::JsonFilesUnder(contentDir / folder)) {
            const std::string relative = RelativeName(file, contentDir);
            auto json = engine::ReadJsonFile(file, relative, result.Errors);
            // SetDataTables counts managers even in a file it leaves unchanged, so the warning
            // below means that none was found, not that all were up to date.
            if (!json || !SetDataTables(*json, names, managers)) continue;
            if (HoldsInfinity(*json))
                result.Errors.Add({relative, "", "",
                                   "holds a number beyond a double's range; it is left as it is"});
            else
                writes.push_back({file, relative, std::move(*json)});
        }
    }
    // Last exit before the disk is touched.
    if (!result.Errors.Empty()) return result;
    if (managers == 0)
        engine::LogWarning("reload-tables: no CoreManager in {}: no table list to refresh",
                           contentDir.string());

    for (PendingWrite& write : writes) {
        engine::Storage folder(write.file.parent_path());
        // A failed write does not end the loop, so Written and Errors can both have entries
        // afterwards.
        if (folder.Write(write.file.filename().string(), write.json.dump(2) + "\n"))
            result.Written.push_back(write.relative);
        else
            result.Errors.Add({write.relative, "", "", "could not be written"});
    }
    return result;
}

}  // namespace game
