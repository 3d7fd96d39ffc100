// The browser build reads the game's clips itself: they are 16-bit PCM WAV files made at build
// time, so a small RIFF reader stands in for the desktop's sound-file library.
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: 44 AC 00 00
// gives 44100. The top byte is widened to unsigned first, since shifted as an int it could reach
// the sign bit.
uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return nullptr;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The length test comes first, so that both comparisons stay inside the buffer.
    if (bytes.size() < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "is not a WAV file";
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0, format = 0;
    const unsigned char* samples = nullptr;
    std::size_t sampleBytes = 0;
    // Walks the chunks, each an 8-byte header and a body. Unknown chunks are stepped over and the
    // order is free, because the format is judged only after the loop.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = Le32(data + at + 4);
        const std::size_t body = at + 8;
        // Compared with the bytes left rather than added to body, so a huge size cannot wrap
        // around.
        if (size > bytes.size() - body) {
            error = "is cut short";
            return nullptr;
        }
        if (std::memcmp(data + at, "fmt ", 4) == 0 && size >= 16) {
            format = Le16(data + body);
            channels = Le16(data + body + 2);
            rate = static_cast<int>(Le32(data + body + 4));
            bits = Le16(data + body + 14);
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            samples = data + body;
            sampleBytes = size;
        }
        // Bodies are padded to an even length: a 5-byte one moves on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    if (format != 1 || bits != 16) {
        error = "is not 16-bit PCM";
        return nullptr;
    }
    // Also keeps a zero out of the division by channels below.
    if (channels < 1 || channels > 2) {
        error = "has " + std::to_string(channels) + " channels (one or two are played)";
        return nullptr;
    }
    if (rate <= 0 || !samples || sampleBytes < 2) {
        error = "holds no samples";
        return nullptr;
    }
    // A frame is one sample for each channel; ten minutes at 48000 Hz are 28800000 frames.
    constexpr std::size_t kMaxFrames = 10 * 60 * 48000;
    if (sampleBytes / 2 / static_cast<std::size_t>(channels) > kMaxFrames) {
        error = "is longer than ten minutes";
        return nullptr;
    }
    // The division drops an odd last byte.
    std::vector<int16_t> pcm(sampleBytes / 2);
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(Le16(samples + 2 * i));
    return std::make_shared<AudioClip>(file.stem().string(), rate, channels, std::move(pcm));
}

}  // namespace engine
