#pragma once

namespace engine {

// Lets content name the audio classes: AudioSource, AudioListener, AudioMixer.
void RegisterAudioTypes();

}  // namespace engine
