/*
 * Looks up mixer groups by name, sets their levels in decibels and turns a chain of groups into
 * one linear gain. Parameters are aliases: SetFloat and GetFloat reach a group's Volume through
 * GroupOf.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixer::DecibelsToGain(float decibels) {
    if (!(decibels > kSilence)) return 0.0f;  // NaN is silence too
    // 0 dB gives 1, -20 dB gives 0.1, and anything above 20 dB is held at 10.
    return std::pow(10.0f, std::min(decibels, kMaxLevel) / 20.0f);
}

const AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const AudioMixerGroup& group : Groups)
        if (group.Name == name) return &group;
    return nullptr;
}

AudioMixerGroup* AudioMixer::GroupOf(const std::string& parameter) {
    for (const AudioMixerParameter& p : Parameters)
        if (p.Name == parameter) return const_cast<AudioMixerGroup*>(FindGroup(p.Group));
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    AudioMixerGroup* group = GroupOf(parameter);
    if (!group) return false;
    // NaN is handled first because clamp would let it through.
    group->Volume = std::isnan(decibels) ? kSilence : std::clamp(decibels, kSilence, kMaxLevel);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    // The cast is harmless: GroupOf only searches, and the group is only read here.
    const AudioMixerGroup* group = const_cast<AudioMixer*>(this)->GroupOf(parameter);
    if (!group) return false;
    decibels = group->Volume;
    return true;
}

// A group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
float AudioMixer::Gain(const std::string& name) const {
    float gain = 1.0f;
    const AudioMixerGroup* group = FindGroup(name);
    // A parent chain longer than the group list is a loop in the content: stop there.
    for (size_t depth = 0; group && depth < Groups.size(); ++depth) {
        gain *= DecibelsToGain(group->Volume);
        group = group->Parent.empty() ? nullptr : FindGroup(group->Parent);
    }
    return gain;
}

}  // namespace engine
