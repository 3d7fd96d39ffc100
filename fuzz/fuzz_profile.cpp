// "Player.save" can be damaged on disk or edited by hand; no bytes may crash the profile reader,
// and whatever profile it takes must save and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/persistence/profile_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetCapture([](engine::Severity, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::ProfileFile::Reading first = game::ProfileFile::Read(text, "Player.save");
    if (!first.Profile) return 0;
    const std::string saved = game::ProfileFile::Write(*first.Profile);
    const game::ProfileFile::Reading again = game::ProfileFile::Read(saved, "Player.save");
    if (!again.Profile || !again.Errors.Empty() || !(*again.Profile == *first.Profile))
        std::abort();
    if (game::ProfileFile::Write(*again.Profile) != saved) std::abort();
    return 0;
}
