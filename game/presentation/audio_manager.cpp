#include "game/presentation/audio_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/instantiate.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/game_effect.h"
#include "game/core/core_manager.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/audio_presets_table.h"
#include "game/core/tables/audio_table.h"
#include "game/core/tables/stage.h"
#include "game/persistence/profile_manager.h"
#include "game/progression/quest_progress.h"

namespace game {

void AudioManager::Install() {
    for (const AudioChannel& channel : _channels) {
        _channelsByType[channel.Type] = channel;
        _channelsByMixer[channel.Mixer] = channel;
        _playing[channel.Type];
    }
    if (!_mixer) engine::LogWarning("[AudioManager] No mixer: the volume settings are not heard");
    CoreManager* core = Game::Core();
    if (AudioTable* table = core ? core->Get<AudioTable>() : nullptr) {
        for (const engine::Ref<Audio>& ref : table->Audios) {
            Audio* audio = ref.Get();
            if (!audio) continue;
            // Sounds are known by their template's name; a repeated name keeps the first.
            const std::string& name = audio->Owner().Name();
            if (_templates.count(name)) continue;
            _templates[name] = audio;
            _instances[name];
        }
    }
    GameEvents::Subscribe<StageLoadedEvent>(this, &AudioManager::OnStageLoaded);
    GameEvents::Subscribe<WindowOpenedEvent>(this, &AudioManager::OnWindowOpened);
    GameEvents::Subscribe<WindowClosedEvent>(this, &AudioManager::OnWindowClosed);
    GameEvents::Subscribe<CurrencyChangedEvent>(this, &AudioManager::OnCurrencyChanged);
    GameEvents::Subscribe<PlayerItemEquippedEvent>(this, &AudioManager::OnItemEquipped);
    GameEvents::Subscribe<WeaponsSwappedEvent>(this, &AudioManager::OnWeaponsSwapped);
    GameEvents::Subscribe<CharacterHitEvent>(this, &AudioManager::OnCharacterHit);
    GameEvents::Subscribe<WeaponFiredEvent>(this, &AudioManager::OnWeaponFired);
    GameEvents::Subscribe<QuestCompletedEvent>(this, &AudioManager::OnQuestCompleted);
    GameEvents::Subscribe<GameEffectPlayedEvent>(this, &AudioManager::OnEffectPlayed);
    GameEvents::Subscribe<GameEffectStoppedEvent>(this, &AudioManager::OnEffectStopped);
    GameEvents::Subscribe<SettingsParameterChangedEvent>(this, &AudioManager::OnSettingsChanged);
}

// --- Volumes.

void AudioManager::ApplyVolume(VolumeSetting which, float value) {
    const float setting = std::clamp(value, 0.0f, 1.0f);
    ProfileManager* profile = Game::Profile();
    const char* parameter = nullptr;
    switch (which) {
        case VolumeSetting::Master:
            _volume = setting;
            if (profile) profile->SetVolume(setting);
            parameter = MASTER_PARAMETER;
            break;
        case VolumeSetting::Ambience:
            _ambience = setting;
            if (profile) profile->SetAmbience(setting);
            parameter = AMBIENCE_PARAMETER;
            break;
        case VolumeSetting::Music:
            _music = setting;
            if (profile) profile->SetMusic(setting);
            parameter = MUSIC_PARAMETER;
            break;
        case VolumeSetting::Sound:
            _sound = setting;
            if (profile) profile->SetSound(setting);
            parameter = SOUND_PARAMETER;
            break;
    }
    constexpr float kSilence = engine::AudioMixer::kSilence;
    const float loudness = _audioVolumeCurve.Evaluate(setting);
    const float decibels = loudness < 0 ? kSilence : kSilence - kSilence * std::min(loudness, 1.0f);
    if (_mixer && !_mixer->SetFloat(parameter, decibels))
        engine::LogWarning("[AudioManager] The mixer has no parameter {}", parameter);
}

void AudioManager::ApplyStoredVolumes() {
    _volumesApplied = true;
    ProfileManager* profile = Game::Profile();
    if (!profile) return;
    SetVolume(profile->Volume());
    SetAmbience(profile->Ambience());
    SetMusic(profile->Music());
    SetSound(profile->Sound());
}

// --- Playing by name.

void AudioManager::Play(const std::string& name, float volume) {
    Play(name, engine::Vec3(0), volume);
}

void AudioManager::Play(const std::string& name, engine::Vec3 position, float volume) {
    if (name.empty()) return;
    if (!_volumesApplied) ApplyStoredVolumes();
    Audio* audio = FreeInstance(name);
    if (!audio) return;
    AudioChannel channel;
    const engine::AudioSource* source = audio->AudioSource();
    if (source && TryGetAudioChannel(source->Output(), channel) && channel.SingleAudioSourceOnly)
        for (const engine::Ref<Audio>& other : _playing[channel.Type])
            if (other && other->Active()) other->Stop();
    audio->Owner().SetPosition(position);
    audio->Play(volume);
}

Audio* AudioManager::FreeInstance(const std::string& name) {
    auto instances = _instances.find(name);
    if (instances == _instances.end()) return nullptr;
    std::vector<engine::Ref<Audio>>& list = instances->second;
    // An instance destroyed by a scene that took it along no longer counts.
    std::erase_if(list, [](const engine::Ref<Audio>& a) { return !a; });
    for (const engine::Ref<Audio>& audio : list)
        if (!audio->Active()) return audio.Get();
    if (static_cast<int>(list.size()) >= _maxSourceInstances) return nullptr;
    Audio* prefab = _templates[name].Get();
    if (!prefab) return nullptr;
    // Beside the manager, outside its tree, so that it can be placed in the world and outlives
    // scene changes as the manager does.
    engine::SceneObject* copy = engine::Instantiate(
        prefab->Owner(), engine::Vec3(0), prefab->Owner().Rotation(), nullptr, Owner().GetScene());
    copy->SetActive(true);
    // Made, placed and freed as sounds end, which follows real time: nothing of the simulation.
    copy->SetPresentation(true);
    Audio* audio = copy->GetComponent<Audio>();
    if (!audio) return nullptr;
    audio->SetKey(name);
    list.emplace_back(audio);
    AudioChannel channel;
    if (audio->AudioSource() && TryGetAudioChannel(audio->AudioSource()->Output(), channel)) {
        auto& playing = _playing[channel.Type];
        std::erase_if(playing, [](const engine::Ref<Audio>& a) { return !a; });
        playing.emplace_back(audio);
    }
    return audio;
}

void AudioManager::Stop(const std::string& name) {
    if (name.empty()) return;
    auto instances = _instances.find(name);
    if (instances == _instances.end()) return;
    for (const engine::Ref<Audio>& audio : instances->second)
        if (audio && audio->Active()) audio->Stop();
}

void AudioManager::Stop(AudioChannelType channel) {
    auto playing = _playing.find(channel);
    if (playing == _playing.end()) return;
    for (const engine::Ref<Audio>& audio : playing->second)
        if (audio) audio->Stop();
}

std::vector<Audio*> AudioManager::Instances(const std::string& name) const {
    std::vector<Audio*> out;
    if (auto it = _instances.find(name); it != _instances.end())
        for (const engine::Ref<Audio>& audio : it->second)
            if (audio) out.push_back(audio.Get());
    return out;
}

bool AudioManager::TryGetAudioChannel(const std::string& mixerGroup, AudioChannel& channel) const {
    auto it = _channelsByMixer.find(mixerGroup);
    if (it == _channelsByMixer.end()) return false;
    channel = it->second;
    return true;
}

bool AudioManager::TryGetAudioChannel(AudioChannelType type, AudioChannel& channel) const {
    auto it = _channelsByType.find(type);
    if (it == _channelsByType.end()) return false;
    channel = it->second;
    return true;
}

// --- Presets and combat music.

AudioPreset* AudioManager::FindPreset(const std::string& name) const {
    CoreManager* core = Game::Core();
    AudioPresetsTable* table = core ? core->Get<AudioPresetsTable>() : nullptr;
    if (!table) return nullptr;
    for (const engine::Ref<AudioPreset>& preset : table->AudioPresets)
        if (preset && preset->Name() == name) return preset.Get();
    return nullptr;
}

std::string AudioManager::PresetSound(AudioFeature feature) const {
    AudioPreset* preset = _currentPreset.Get();
    if (!preset) return {};
    for (const AudioFeatureSet& set : preset->AudioSets)
        if (set.Feature == feature) return set.Audio;
    return {};
}

// The sounds the new place shares with the one before play on: the next stage of the same
// forest keeps its ambience and music going instead of cutting them off and starting them again.
void AudioManager::SetAudioPreset(const std::string& name) {
    if (name.empty()) return;
    AudioPreset* preset = FindPreset(name);
    if (!preset) return;
    if (_audioPresetActive && _currentPreset == preset) return;
    std::vector<std::string> sounds;
    for (const AudioFeatureSet& set : preset->AudioSets)
        if (set.Feature != AudioFeature::Combat) sounds.push_back(set.Audio);
    auto wanted = [&](const Audio& a) {
        return std::find(sounds.begin(), sounds.end(), a.Key()) != sounds.end();
    };
    for (AudioChannelType channel : {AudioChannelType::Ambience, AudioChannelType::Music})
        for (const engine::Ref<Audio>& audio : _playing[channel])
            if (audio && audio->Active() && !(Sounding(*audio) && wanted(*audio))) audio->Stop();
    _inCombat = false;
    for (const std::string& sound : sounds)
        if (!Sounding(sound)) Play(sound, 1.0f);
    _audioPresetActive = true;
    _currentPreset = preset;
}

bool AudioManager::Sounding(const Audio& audio) {
    return audio.Active() && !audio.Releasing();
}

bool AudioManager::Sounding(const std::string& name) const {
    auto instances = _instances.find(name);
    if (instances == _instances.end()) return false;
    for (const engine::Ref<Audio>& audio : instances->second)
        if (audio && Sounding(*audio)) return true;
    return false;
}

void AudioManager::StopAudioPreset() {
    if (!_audioPresetActive) return;
    Stop(AudioChannelType::Ambience);
    Stop(AudioChannelType::Music);
    _inCombat = false;
    _audioPresetActive = false;
}

Character* AudioManager::PlayerCharacter() const {
    return _player.PlayerCharacter ? _player.PlayerCharacter() : nullptr;
}

void AudioManager::FixedUpdate() {
    Character* player = PlayerCharacter();
    if (!player) return;
    if (_combatCheckTimer > 0) {
        _combatCheckTimer -= engine::Time::FixedDeltaTime();
        return;
    }
    _combatCheckTimer = ENEMIES_DETECTION_RATE;
    const bool enemies =
        _player.EnemiesNear && _player.EnemiesNear(*player, ENEMIES_DETECTION_RANGE);
    if (enemies == _inCombat) return;
    if (enemies) {
        Play(PresetSound(AudioFeature::Combat), 1.0f);
    } else if (!PresetSound(AudioFeature::Combat).empty()) {
        Stop(AudioChannelType::Music);
        Play(PresetSound(AudioFeature::Music), 1.0f);
    }
    _inCombat = enemies;
}

// --- Events.

AudioWindowKind AudioManager::KindOf(const Window* window) const {
    return window && _windowKind ? _windowKind(*window) : AudioWindowKind::Other;
}

void AudioManager::OnStageLoaded(const StageLoadedEvent& e) {
    if (e.Stage) SetAudioPreset(e.Stage->AudioPreset);
}

void AudioManager::OnWindowOpened(const WindowOpenedEvent& e) {
    switch (KindOf(e.Window)) {
        case AudioWindowKind::MainMenu:
            SetAudioPreset(MAIN_MENU_PRESET);
            break;
        case AudioWindowKind::Silent:
            break;
        case AudioWindowKind::Other:
            Play("WindowOpened");
            break;
    }
}

void AudioManager::OnWindowClosed(const WindowClosedEvent& e) {
    if (KindOf(e.Window) == AudioWindowKind::Other) Play("WindowOpened");
}

void AudioManager::OnCurrencyChanged(const CurrencyChangedEvent& e) {
    // A payment, of either currency; gains make no sound here.
    if (e.Amount <= 0) Play("ClaimGold");
}

void AudioManager::OnItemEquipped(const PlayerItemEquippedEvent&) {
    Play("EquipItem");
}

void AudioManager::OnWeaponsSwapped(const WeaponsSwappedEvent&) {
    Play("SwapWeapons");
}

void AudioManager::OnCharacterHit(const CharacterHitEvent& e) {
    if (e.Source && e.Source == PlayerCharacter()) Play("HitMark");
}

// The player's own shots are heard as they are; another figure's come from where it stands.
void AudioManager::OnWeaponFired(const WeaponFiredEvent& e) {
    if (!e.Character) return;
    if (e.Character == PlayerCharacter())
        Play(PLAYER_SHOT_SOUND);
    else
        Play(SHOT_SOUND, e.Character->Owner().Position());
}

void AudioManager::OnQuestCompleted(const QuestCompletedEvent& e) {
    if (e.Progress && e.Progress->Quest && e.Progress->Quest->Hidden) return;
    Play("QuestCompleted");
}

void AudioManager::OnEffectPlayed(const GameEffectPlayedEvent& e) {
    if (e.Effect) Play(e.Effect->AudioName(), e.Effect->Owner().Position(), e.Value);
}

void AudioManager::OnEffectStopped(const GameEffectStoppedEvent& e) {
    if (e.Effect && !e.Effect->AudioAutoStop()) Stop(e.Effect->AudioName());
}

void AudioManager::OnSettingsChanged(const SettingsParameterChangedEvent&) {
    // The settings window writes the volumes into the profile; the mixer follows them.
    ApplyStoredVolumes();
}

}  // namespace game
