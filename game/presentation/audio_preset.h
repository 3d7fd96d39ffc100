#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"

namespace game {

enum class AudioFeature { Ambience = 0, Music = 1, Combat = 2 };
constexpr std::array<engine::EnumName<AudioFeature>, 3> EnumNames(AudioFeature) {
    return {{{AudioFeature::Ambience, "Ambience"},
             {AudioFeature::Music, "Music"},
             {AudioFeature::Combat, "Combat"}}};
}

// Which sound plays for one feature of a place.
struct AudioFeatureSet {
    AudioFeature Feature = AudioFeature::Ambience;
    std::string Audio;

    template <class V>
    void Visit(V& v) {
        v("Feature", Feature);
        v("Audio", Audio);
    }
};

// The background sounds of a place (ambience, music, combat track); stages name it.
class AudioPreset : public engine::Asset {
public:
    std::vector<AudioFeatureSet> AudioSets;

    template <class V>
    void Visit(V& v) {
        v("AudioSets", AudioSets);
    }
};

}  // namespace game
