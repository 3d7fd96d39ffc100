// Preferences files can be edited by hand or damaged on disk; no bytes may crash the reader, and
// whatever it accepts must survive a save and reload unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::SetCapture([](engine::Severity, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto values = engine::PreferenceStore::Parse(text, &error);
    if (!values) return 0;
    const auto saved = engine::PreferenceStore::Serialize(*values);
    if (!saved || engine::PreferenceStore::Parse(*saved, &error) != values) std::abort();
    return 0;
}
