#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// One bus of the mixer; its level applies to every source that outputs to it and to its child
// groups. The root group has no parent.
struct AudioMixerGroup {
    std::string Name;
    std::string Parent;
    float Volume = 0;  // dB

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Parent", Parent);
        v("Volume", Volume);
    }
};

// A level that code sets by name: the volume of one group.
struct AudioMixerParameter {
    std::string Name;
    std::string Group;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Group", Group);
    }
};

// Named groups mixed in decibels; -80 dB is silence.
class AudioMixer : public Asset {
public:
    static constexpr float kSilence = -80.0f;
    static constexpr float kMaxLevel = 20.0f;

    std::vector<AudioMixerGroup> Groups;
    std::vector<AudioMixerParameter> Parameters;

    // Sets the parameter's group to the level, kept within [-80, 20] dB. False for a name that
    // names no parameter (or one whose group is missing).
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

    const AudioMixerGroup* FindGroup(const std::string& name) const;
    // The linear gain of a source that outputs to the group: the product of the levels of the
    // group and its ancestors. A group that is not in the mixer passes sound unchanged.
    float Gain(const std::string& group) const;

    static float DecibelsToGain(float decibels);

    template <class V>
    void Visit(V& v) {
        v("Groups", Groups);
        v("Parameters", Parameters);
    }

private:
    AudioMixerGroup* GroupOf(const std::string& parameter);
};

}  // namespace engine
