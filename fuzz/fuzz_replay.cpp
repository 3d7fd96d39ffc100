// A replay file comes from a bug report, from anywhere: no bytes may crash its reader, and
// whatever replay it takes must write and read back alike. Inputs that begin as a replay file are
// read as one; any other input is taken as the unpacked records, packed here, so that the record
// reader is reached past zlib.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/app/replay_file.h"

namespace {

std::string Packed(std::string_view records) {
    std::string file(engine::ReplayWriter::kMagic, sizeof engine::ReplayWriter::kMagic);
    const uint32_t format = engine::ReplayWriter::kFormat;
    file.append(reinterpret_cast<const char*>(&format), sizeof format);
    uLongf size = compressBound(static_cast<uLong>(records.size()));
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(records.data()),
                 static_cast<uLong>(records.size())) != Z_OK)
        std::abort();
    packed.resize(size);
    return file + packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool whole = input.size() >= sizeof engine::ReplayWriter::kMagic &&
                       std::memcmp(input.data(), engine::ReplayWriter::kMagic,
                                   sizeof engine::ReplayWriter::kMagic) == 0;
    const engine::ReplayReading first =
        engine::ReadReplay(whole ? std::string(input) : Packed(input));
    if (!first.replay) {
        if (first.error.empty()) std::abort();
        return 0;
    }
    const std::string written = engine::WriteReplay(*first.replay);
    const engine::ReplayReading again = engine::ReadReplay(written);
    if (!again.replay) std::abort();
    if (!(again.replay->header == first.replay->header) ||
        again.replay->steps != first.replay->steps ||
        again.replay->finalHash != first.replay->finalHash ||
        again.replay->checks != first.replay->checks)
        std::abort();
    if (engine::WriteReplay(*again.replay) != written) std::abort();
    return 0;
}
