// "Session.save" can be damaged on disk or edited by hand; no bytes may crash the checkpoint
// reader, and whatever checkpoint it takes must save and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/persistence/session_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetCapture([](engine::Severity, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::SessionFile::Reading first = game::SessionFile::Read(text, "Session.save");
    if (!first.Session) return 0;
    const std::string saved = game::SessionFile::Write(*first.Session);
    const game::SessionFile::Reading again = game::SessionFile::Read(saved, "Session.save");
    if (!again.Session || !again.Errors.Empty() || !(*again.Session == *first.Session))
        std::abort();
    if (game::SessionFile::Write(*again.Session) != saved) std::abort();
    return 0;
}
