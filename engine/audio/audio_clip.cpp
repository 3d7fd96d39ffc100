/*
 * Builds a clip from decoded samples and throws on a format it cannot hold.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _samples(std::move(samples)) {
    if (_sampleRate <= 0 || _channels < 1 || _channels > 2)
        throw std::invalid_argument("A clip needs a positive sample rate and one or two channels");
    // Five stereo samples give 2 frames, so 4 are kept. Frames divides by the channel count, which
    // the check above keeps from being zero.
    _samples.resize(Frames() * static_cast<size_t>(_channels));  // no half frame at the end
}

}  // namespace engine
