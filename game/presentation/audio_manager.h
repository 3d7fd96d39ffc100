#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/presentation/audio.h"
#include "game/presentation/audio_channel.h"
#include "game/presentation/audio_preset.h"
#include "game/presentation/audio_queries.h"

namespace game {

struct CharacterHitEvent;
struct CurrencyChangedEvent;
struct GameEffectPlayedEvent;
struct GameEffectStoppedEvent;
struct PlayerItemEquippedEvent;
struct QuestCompletedEvent;
struct SettingsParameterChangedEvent;
struct StageLoadedEvent;
struct WeaponFiredEvent;
struct WeaponsSwappedEvent;
struct WindowClosedEvent;
struct WindowOpenedEvent;

// Plays every sound of the game by name. Each sound of the audio table gets a small pool of
// instances, routed through the channel of its mixer group; the four volume settings of the
// profile set the mixer's levels; a preset plays the background of a place, and its combat track
// replaces the music while enemies are near the player.
class AudioManager : public Manager {
public:
    static constexpr float ENEMIES_DETECTION_RANGE = 100.0f;
    static constexpr float ENEMIES_DETECTION_RATE = 2.0f;
    static constexpr const char* MASTER_PARAMETER = "Master";
    static constexpr const char* AMBIENCE_PARAMETER = "Ambience";
    static constexpr const char* MUSIC_PARAMETER = "Music";
    static constexpr const char* SOUND_PARAMETER = "Sound";
    static constexpr const char* MAIN_MENU_PRESET = "MainMenu";
    static constexpr const char* PLAYER_SHOT_SOUND = "PlayerShot";
    static constexpr const char* SHOT_SOUND = "Shot";

    void Install() override;
    void FixedUpdate() override;

    void Play(const std::string& name, float volume = 1.0f);
    void Play(const std::string& name, engine::Vec3 position, float volume = 1.0f);
    void Stop(const std::string& name);
    void Stop(AudioChannelType channel);

    void SetAudioPreset(const std::string& name);
    void StopAudioPreset();
    bool AudioPresetActive() const { return _audioPresetActive; }
    AudioPreset* CurrenAudioPreset() const { return _currentPreset.Get(); }

    bool TryGetAudioChannel(const std::string& mixerGroup, AudioChannel& channel) const;
    bool TryGetAudioChannel(AudioChannelType type, AudioChannel& channel) const;

    // The settings, 0..1. Setting one stores it in the profile and sets its mixer level.
    float Volume() const { return _volume; }
    void SetVolume(float value) { ApplyVolume(VolumeSetting::Master, value); }
    float Ambience() const { return _ambience; }
    void SetAmbience(float value) { ApplyVolume(VolumeSetting::Ambience, value); }
    float Music() const { return _music; }
    void SetMusic(float value) { ApplyVolume(VolumeSetting::Music, value); }
    float Sound() const { return _sound; }
    void SetSound(float value) { ApplyVolume(VolumeSetting::Sound, value); }

    bool InCombat() const { return _inCombat; }
    engine::AudioMixer* Mixer() const { return _mixer.Get(); }
    // The instances made so far for a sound, in creation order.
    std::vector<Audio*> Instances(const std::string& name) const;

    // Parts built elsewhere answer these (audio_queries.h); tests stand in for them.
    void SetPlayerQuery(AudioPlayerQuery query) { _player = std::move(query); }
    void SetWindowKindQuery(AudioWindowKindQuery query) { _windowKind = std::move(query); }

    template <class V>
    void Visit(V& v) {
        v("_mixer", _mixer);
        v("_audioVolumeCurve", _audioVolumeCurve);
        v("_channels", _channels);
        v("_maxSourceInstances", _maxSourceInstances);
    }

private:
    enum class VolumeSetting { Master, Ambience, Music, Sound };
    void ApplyVolume(VolumeSetting which, float value);
    void ApplyStoredVolumes();
    Audio* FreeInstance(const std::string& name);
    AudioPreset* FindPreset(const std::string& name) const;
    // Playing and not fading out.
    static bool Sounding(const Audio& audio);
    bool Sounding(const std::string& name) const;
    std::string PresetSound(AudioFeature feature) const;
    Character* PlayerCharacter() const;
    AudioWindowKind KindOf(const Window* window) const;

    void OnStageLoaded(const StageLoadedEvent& e);
    void OnWindowOpened(const WindowOpenedEvent& e);
    void OnWindowClosed(const WindowClosedEvent& e);
    void OnCurrencyChanged(const CurrencyChangedEvent& e);
    void OnItemEquipped(const PlayerItemEquippedEvent& e);
    void OnWeaponsSwapped(const WeaponsSwappedEvent& e);
    void OnCharacterHit(const CharacterHitEvent& e);
    void OnWeaponFired(const WeaponFiredEvent& e);
    void OnQuestCompleted(const QuestCompletedEvent& e);
    void OnEffectPlayed(const GameEffectPlayedEvent& e);
    void OnEffectStopped(const GameEffectStoppedEvent& e);
    void OnSettingsChanged(const SettingsParameterChangedEvent& e);

    engine::Ref<engine::AudioMixer> _mixer;
    // A setting of 0..1 to loudness 0..1.
    engine::AnimationCurve _audioVolumeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<AudioChannel> _channels;
    int _maxSourceInstances = 2;

    bool _audioPresetActive = false;
    engine::Ref<AudioPreset> _currentPreset;
    float _volume = 1.0f;
    float _ambience = 1.0f;
    float _music = 1.0f;
    float _sound = 1.0f;
    bool _volumesApplied = false;
    std::map<std::string, engine::Ref<Audio>> _templates;
    std::map<std::string, std::vector<engine::Ref<Audio>>> _instances;
    std::map<AudioChannelType, AudioChannel> _channelsByType;
    std::map<std::string, AudioChannel> _channelsByMixer;
    std::map<AudioChannelType, std::vector<engine::Ref<Audio>>> _playing;
    bool _inCombat = false;
    float _combatCheckTimer = 0;

    AudioPlayerQuery _player = DefaultAudioPlayerQuery();
    AudioWindowKindQuery _windowKind = DefaultAudioWindowKind;
};

inline AudioManager* Game::Audio() {
    return Get<AudioManager>();
}

}  // namespace game
