// Data tables, data assets and localisation files are outside input: no bytes may crash, hang or
// flood the content load that reads them, or the game's own checks of them.
//
// An input is a table followed by data assets Asset1, Asset2, ... (see SplitFiles), which the
// table may name; a content file alone is a table, so that content files seed it as they are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/content_validator.h"
#include "fuzz/content_files.h"
#include "game/core/register_game_types.h"
#include "game/presentation/localization_table.h"

namespace {
ContentFiles* g_files = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetCapture([](engine::Severity, std::string_view, void*) {}, nullptr);
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    static ContentFiles files;
    g_files = &files;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> parts = SplitFiles(input, 8);
    std::vector<std::pair<std::string, std::string_view>> files{{"tables/Table0.json", parts[0]}};
    for (size_t i = 1; i < parts.size(); ++i)
        files.emplace_back("assets/Asset" + std::to_string(i) + ".json", parts[i]);
    g_files->Write(files);
    engine::World world;
    engine::Content& content = engine::Content::Current();
    engine::LoadErrors errors = content.Load(g_files->Dir());
    engine::RunContentChecks(content, errors);
    for (const engine::LoadError& error : errors.All())
        if (error.file.empty() || error.Describe().size() > 4000) std::abort();
    // A language's texts, as the game gathers them when it switches to it.
    for (const game::LocalizationTable* language : content.AllOf<game::LocalizationTable>())
        (void)language->Localization();
    return 0;
}
