/*
 * Enters three audio classes in the shared type registry; the strings are the names content uses,
 * so a changed string no longer matches content that holds the old one.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterAudioTypes() {
    auto& types = TypeRegistry::Get();
    types.Register<AudioSource>("AudioSource");
    types.Register<AudioListener>("AudioListener");
    types.Register<AudioMixer>("AudioMixer");
}

}  // namespace engine
