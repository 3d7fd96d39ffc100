/*
 * Moves play heads by arithmetic alone: Start sets a voice's head, Advance moves it by time and
 * pitch, and an unknown voice number is ignored or reads as stopped at 0.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double MixStats::Rms() const {
    return samples ? std::sqrt(sumSquares / static_cast<double>(samples)) : 0.0;
}

float MixStats::ToDecibels(double level) {
    // The logarithm has no value at 0, so silence is minus infinity; 1.0 gives 0 dB and 0.5 about
    // -6 dB.
    if (level <= 0) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(20.0 * std::log10(level));
}

int NullAudioDevice::CreateVoice() {
    int id = _next++;
    _voices[id] = Voice{};
    return id;
}

void NullAudioDevice::Start(int voice, std::shared_ptr<const AudioClip> clip, double offset,
                            const VoiceParams& params) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || !clip) return;
    // Read first, because the next line moves the clip into the voice.
    const double length = clip->Length();
    it->second = Voice{std::move(clip), std::clamp(offset, 0.0, length), params, true};
}

void NullAudioDevice::Stop(int voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.playing = false;
}

void NullAudioDevice::SetParams(int voice, const VoiceParams& params) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.params = params;
}

bool NullAudioDevice::IsPlaying(int voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && it->second.playing;
}

double NullAudioDevice::Offset(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0 : it->second.offset;
}

// A looping 2 s clip at 1.9 s with pitch 1.5, advanced by 0.2 s, reaches 2.2 and wraps to 0.2;
// without looping it stops and rewinds to 0. Only Start sets playing, and it refuses a null clip,
// so v.clip can be used unchecked.
void NullAudioDevice::Advance(double seconds) {
    for (auto& [id, v] : _voices) {
        if (!v.playing) continue;
        const double length = v.clip->Length();
        v.offset += seconds * std::max(v.params.pitch, 0.0f);
        if (v.offset < length) continue;
        if (v.params.loop && length > 0) {
            v.offset = std::fmod(v.offset, length);
        } else {
            v.playing = false;
            v.offset = 0;
        }
    }
}

}  // namespace engine
