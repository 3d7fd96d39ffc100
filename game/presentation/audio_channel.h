#pragma once

#include <string>

#include "engine/reflect/enum_names.h"

namespace game {

enum class AudioChannelType { Ambience = 0, Music = 1, Sound = 2 };
constexpr std::array<engine::EnumName<AudioChannelType>, 3> EnumNames(AudioChannelType) {
    return {{{AudioChannelType::Ambience, "Ambience"},
             {AudioChannelType::Music, "Music"},
             {AudioChannelType::Sound, "Sound"}}};
}

// A designer record of the audio manager: which mixer group a kind of sound goes to.
struct AudioChannel {
    AudioChannelType Type = AudioChannelType::Sound;
    std::string Mixer;  // the mixer group that sounds of this channel output to
    // Starting a sound on the channel stops the channel's other playing sounds.
    bool SingleAudioSourceOnly = false;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Mixer", Mixer);
        v("SingleAudioSourceOnly", SingleAudioSourceOnly);
    }
};

}  // namespace game
