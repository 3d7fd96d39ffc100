/*
 * Decodes a sound file through libsndfile into a clip of 16-bit samples. The header is checked
 * before the sample buffer is allocated, and a failure fills error and leaves the clip null. All
 * branches after a successful open meet at the one sf_close.
 */
#include <sndfile.h>

#include "engine/audio/audio_clip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string& error) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) {
        // No handle exists after a failed open, so the library is asked for its last general
        // error.
        error = sf_strerror(nullptr);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip;
    // Ten minutes at 48 kHz stereo: anything longer is not a game sound.
    constexpr sf_count_t kMaxFrames = 10 * 60 * 48000;
    if (info.channels < 1 || info.channels > 2)
        error = "has " + std::to_string(info.channels) + " channels (one or two are played)";
    else if (info.samplerate <= 0 || info.frames <= 0)
        error = "holds no samples";
    else if (info.frames > kMaxFrames)
        error = "is longer than ten minutes";
    else {
        std::vector<int16_t> samples(static_cast<size_t>(info.frames * info.channels));
        sf_count_t read = sf_readf_short(sound, samples.data(), info.frames);
        if (read <= 0) {
            error = sf_strerror(sound);
        } else {
            // The read may return fewer frames than the header promised: 900 of 1000 stereo frames
            // keep 1800 samples.
            samples.resize(static_cast<size_t>(read * info.channels));
            clip = std::make_shared<AudioClip>(file.stem().string(), info.samplerate, info.channels,
                                               std::move(samples));
        }
    }
    sf_close(sound);
    return clip;
}

}  // namespace engine
