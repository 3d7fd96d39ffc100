#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One note of a layer: when it starts and how long it sounds, in seconds, and its pitch in Hz.
struct Note {
    double start = 0;
    double length = 0;
    double frequency = 440;
};

// A voice of a clip: a waveform shaped by an envelope, played once over the clip or once per note.
struct Layer {
    Wave wave = Wave::Sine;
    double frequency = 440;
    double toFrequency = 0;  // 0: no glide; else the pitch at the end of each note
    double gain = 1;
    double attack = 0.005, decay = 0, sustain = 1, release = 0.01;  // seconds, level
    double tremoloRate = 0, tremoloDepth = 0;                       // Hz, 0..1
    double lowpass = 0;                                             // Hz, 0: none
    std::vector<Note> notes;  // empty: one note over the whole clip
};

struct ClipRecipe {
    std::string name;
    double seconds = 1;
    double peak = 0.7;  // the loudest sample, as a fraction of full scale
    std::vector<Layer> layers;
};

struct Recipes {
    int sampleRate = 44100;
    std::vector<ClipRecipe> clips;
};

// Reads the recipe file's JSON; throws std::runtime_error naming the clip and field at fault.
Recipes ParseRecipes(const nlohmann::json& json);

}  // namespace tools
