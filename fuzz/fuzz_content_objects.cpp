// Templates and scenes are outside input: no bytes may crash, hang or flood the content check
// that reads them through the object reader and template resolution, as a start does.
//
// An input is a scene followed by templates T1, T2, ... (see SplitFiles); a single file without
// "objects" is a template T1, copied by a scene of its own, so that content files seed it as
// they are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/engine_types.h"
#include "engine/core/log.h"
#include "engine/scene/content_validator.h"
#include "fuzz/content_files.h"
#include "game/core/register_game_types.h"

namespace {
ContentFiles* g_files = nullptr;
constexpr std::string_view kCopyOfT1 = R"({"objects": [{"template": "T1"}]})";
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
    std::vector<std::string_view> parts = SplitFiles(input, 8);
    if (parts.size() == 1 && input.find("\"objects\"") == std::string_view::npos)
        parts.insert(parts.begin(), kCopyOfT1);
    std::vector<std::pair<std::string, std::string_view>> files{{"scenes/S_Fuzz.json", parts[0]}};
    for (size_t i = 1; i < parts.size(); ++i)
        files.emplace_back("templates/T" + std::to_string(i) + ".json", parts[i]);
    g_files->Write(files);
    const engine::LoadErrors errors = engine::ValidateContent(g_files->Dir(), {"S_Fuzz"});
    // Every problem names its file, and no outside value is written out whole.
    for (const engine::LoadError& error : errors.All())
        if (error.file.empty() || error.Describe().size() > 4000) std::abort();
    return 0;
}
