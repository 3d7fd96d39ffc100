// reload-tables <content directory>: refreshes the data tables from their asset folders and the
// table list of the CoreManager, writing back only the files that change.
#include <cstdio>

#include "engine/app/engine_types.h"
#include "engine/core/log.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/reload_tables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <content directory>\n", argv[0]);
        return 2;
    }
    engine::Logger::SetMinimum(engine::Severity::Info);
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    const game::TableReload reload = game::ReloadTables(argv[1]);
    for (const std::string& file : reload.Written) engine::LogInfo("reload-tables: wrote {}", file);
    if (!reload.Errors.Empty()) {
        engine::LogError("reload-tables: {}", reload.Errors.Summary());
        return 1;
    }
    if (reload.Written.empty()) engine::LogInfo("reload-tables: every table is up to date");
    return 0;
}
