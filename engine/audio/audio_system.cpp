/*
 * Connects AudioSource components to the one device that plays them. A source's first Play takes a
 * voice from the device; its number, held both in the source and in _voices, serves later calls
 * until the source is gone or the device is replaced, and 0 means no voice. The volume and pitch
 * setters only store values: OnFrame reads them for each playing voice and sends them on before
 * the device advances. The AudioSource and AudioListener bodies at the end reach the system
 * through the current world.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/openal_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/time/time.h"

namespace engine {

AudioSystem::AudioSystem() : _device(std::make_unique<NullAudioDevice>()) {}

AudioSystem::~AudioSystem() {
    for (Voice& v : _voices) _device->DestroyVoice(v.voice);
}

AudioSystem& AudioSystem::Current() {
    return World::Current().EnsureSystem<AudioSystem>();
}

// Old voices go while their device still exists, and each source's number is cleared: both kinds
// of device count voices from 1, so a stale number could name another source's voice on the new
// one. Sources are not restarted.
void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    for (Voice& v : _voices) {
        _device->DestroyVoice(v.voice);
        if (AudioSource* source = v.source.Get()) source->_voice = 0;
    }
    _voices.clear();
    _device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void AudioSystem::Open(AudioOutput output, const std::string& deviceName) {
    std::string error;
    std::unique_ptr<AudioDevice> device;
    if (output == AudioOutput::Loopback)
        device = OpenALAudioDevice::OpenLoopback(error);
    else if (output == AudioOutput::Device)
        device = OpenALAudioDevice::OpenOutput(error, deviceName);
    if (output != AudioOutput::Null && !device)
        LogWarning("[Audio] {}: the game runs silent", error);
    SetDevice(std::move(device));
    LogInfo("[Audio] Sound goes to the {} device", _device->Name());
}

// The defaults are set on the first call, before the caller gets the library, so folders set
// through the returned reference are not overwritten later.
ClipLibrary& AudioSystem::Clips() {
    if (!_foldersSet) {
        _foldersSet = true;
        Content* content = World::HasCurrent() ? World::Current().GetSystem<Content>() : nullptr;
        _clips.SetFolders(ClipLibrary::DefaultFolders(content ? content->Directory() : "content"));
    }
    return _clips;
}

VoiceParams AudioSystem::ParamsOf(const AudioSource& source) const {
    VoiceParams p;
    p.gain = source.EffectiveGain();
    p.pitch = source.Pitch();
    p.loop = source.Loop();
    // The blend acts as a switch, not a mix: 0.5 is placed in the world, 0.49 is heard as is.
    p.spatial = source.SpatialBlend() >= 0.5f;
    p.position = source.Owner().Position();
    p.minDistance = source.MinDistance();
    p.maxDistance = source.MaxDistance();
    return p;
}

ListenerPose AudioSystem::Listener() const {
    const SceneObject* ears = nullptr;
    // OnEnable appends, so of several active listeners the one enabled first wins.
    for (const Ref<AudioListener>& ref : _listeners)
        if (AudioListener* listener = ref.Get(); listener && listener->IsActiveAndEnabled()) {
            ears = &listener->Owner();
            break;
        }
    // Without a listener of its own the world is heard from its main camera.
    if (!ears)
        if (RenderSystem* render = World::Current().GetSystem<RenderSystem>())
            if (Camera* camera = render->MainCamera()) ears = &camera->Owner();
    if (!ears) return {};
    return {ears->Position(), ears->Forward(), ears->Up()};
}

void AudioSystem::Play(AudioSource& source, double offset) {
    std::shared_ptr<const AudioClip> clip = source.Clip();
    if (!clip) return;
    if (source._voice == 0) {
        source._voice = _device->CreateVoice();
        // The source keeps 0, so its next Play asks for a voice again.
        if (source._voice == 0) {
            LogWarning("[Audio] No voice is free for {}", source.Owner().Path());
            return;
        }
        _voices.push_back({&source, source._voice});
    }
    _device->Start(source._voice, std::move(clip), offset, ParamsOf(source));
}

void AudioSystem::Stop(AudioSource& source) {
    if (source._voice) _device->Stop(source._voice);
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return source._voice && _device->IsPlaying(source._voice);
}

double AudioSystem::Offset(const AudioSource& source) const {
    return source._voice ? _device->Offset(source._voice) : 0.0;
}

// A source already gone is not counted, though its voice lives until the next OnFrame.
size_t AudioSystem::PlayingCount() const {
    size_t n = 0;
    for (const Voice& v : _voices)
        if (v.source && _device->IsPlaying(v.voice)) ++n;
    return n;
}

// Voices of dead sources must go first, since the parameter loop dereferences v.source unchecked.
// Advance comes last so that a device mixing there uses this frame's pose and gains.
void AudioSystem::OnFrame(float) {
    // Voices of sources that are gone are given back.
    std::erase_if(_voices, [&](const Voice& v) {
        if (v.source) return false;
        _device->DestroyVoice(v.voice);
        return true;
    });
    std::erase_if(_listeners, [](const Ref<AudioListener>& l) { return !l; });
    _device->SetListener(Listener());
    for (const Voice& v : _voices)
        if (_device->IsPlaying(v.voice)) _device->SetParams(v.voice, ParamsOf(*v.source));
    _device->Advance(Time::UnscaledDeltaTime());
}

// --- AudioSource and AudioListener: their calls into the system.

std::shared_ptr<const AudioClip> AudioSource::Clip() const {
    // Without this, a source with no clip name would have the empty name looked up and logged as
    // invalid.
    if (_clip.empty()) return nullptr;
    return AudioSystem::Current().Clips().Find(_clip);
}

void AudioSource::SetClip(std::string name) {
    if (name == _clip) return;
    Stop();
    _clip = std::move(name);
    _startTime = 0;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    AudioSystem::Current().Play(*this, _startTime);
    // The start time serves one Play: after SetTime(2.5) the first starts at 2.5 s, the next at 0.
    _startTime = 0;
}

void AudioSource::Stop() {
    // With no world or no system there is no voice to stop, but the start time is still rewound.
    if (_voice && World::HasCurrent())
        if (AudioSystem* system = World::Current().GetSystem<AudioSystem>()) system->Stop(*this);
    _startTime = 0;
}

bool AudioSource::IsPlaying() const {
    return _voice && AudioSystem::Current().IsPlaying(*this);
}

double AudioSource::Time() const {
    return IsPlaying() ? AudioSystem::Current().Offset(*this) : _startTime;
}

void AudioSource::SetTime(double seconds) {
    auto clip = Clip();
    const double length = clip ? clip->Length() : 0.0;
    // For a 3 s clip, 5 becomes 3 and -1 becomes 0; without a clip the length is 0, and so is the
    // result.
    const double t = std::clamp(seconds, 0.0, length);
    if (IsPlaying())
        AudioSystem::Current().Play(*this, t);
    else
        _startTime = t;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.01f, 8.0f);
}

float AudioSource::EffectiveGain() const {
    // Clamped again because Visit hands out _volume itself, past SetVolume. Volume 0.5 in a group
    // of gain 0.8 gives 0.4.
    const float gain = std::clamp(_volume, 0.0f, 1.0f);
    return _mixer ? gain * _mixer->Gain(_output) : gain;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    AudioSystem::Current()._listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    if (!World::HasCurrent()) return;
    if (AudioSystem* system = World::Current().GetSystem<AudioSystem>())
        std::erase_if(system->_listeners,
                      [this](const Ref<AudioListener>& l) { return l.Get() == this; });
}

}  // namespace engine
