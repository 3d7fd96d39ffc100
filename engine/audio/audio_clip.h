#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded sound: interleaved 16-bit samples, shared by every source that plays it.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    size_t Frames() const { return _samples.size() / static_cast<size_t>(_channels); }
    // Seconds.
    double Length() const { return static_cast<double>(Frames()) / _sampleRate; }
    const std::vector<int16_t>& Samples() const { return _samples; }

    // Reads a sound file (WAV, OGG, FLAC); a file that cannot be read, holds no samples or has
    // more than two channels gives null and the reason in error.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
};

}  // namespace engine
