#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/player/player_stat.h"
#include "game/progression/talent_wrapper.h"

namespace game {

class AimAssist;
class CameraController;
class Character;
class Item;
class Talent;
struct CharacterDamagedEvent;
struct CharacterDiedEvent;
struct DoubleTapEvent;
struct NextStageEvent;
struct SceneLoadedEvent;
struct SceneLoadingEvent;
struct UniversalButtonPressedEvent;
struct WeaponFiredEvent;
struct SecondTickEvent;

// The player's side of a run: spawns the player's character and turns the input into its
// movement, aim, dash, skill and weapon swaps; keeps the run's gold, the profile's essence, the
// run counters, the item within reach and the profile talents with their prices; runs death and
// the paid revival, and ends the run in victory or defeat.
//
// Every action without a live character does nothing and raises nothing.
class PlayerManager : public Manager {
public:
    static constexpr float REVIVE_DELAY = 3.0f;
    static constexpr float REACH_RADIUS = 3.0f;
    static constexpr float REACH_SCAN_PERIOD = 0.1f;

    void Install() override;
    void FixedUpdate() override;

    game::CameraController* CameraController() const;
    game::AimAssist* AimAssist() const;
    // The live player character, or null.
    game::Character* Character() const;
    // Both exist and are the same character.
    bool IsPlayerCharacter(const game::Character* character) const;

    // --- The run.
    // Spawns the character from the template and starts a run with it; a run in progress ends
    // first. Nothing without a template.
    void Load(game::Character* characterTemplate);
    // Ends the run and removes its character; nothing (and no event) without one.
    void Unload();
    bool SessionInProgress() const { return _sessionInProgress; }
    int SessionGold() const { return _sessionGold; }
    int SessionEssence() const { return _sessionEssence; }
    float SessionDamage() const { return _sessionDamage; }
    float SessionTime() const { return _sessionTime; }
    int EssenceRevivals() const { return _essenceRevivals; }
    // A restored checkpoint writes its run back over what Load started from.
    void SetSessionGold(int gold) { _sessionGold = gold; }
    void SetSessionEssence(int essence) { _sessionEssence = essence; }
    void SetSessionDamage(float damage) { _sessionDamage = damage; }
    void SetSessionTime(float seconds) { _sessionTime = seconds; }
    void SetEssenceRevivals(int revivals) { _essenceRevivals = revivals; }
    game::Item* InteractionItem() const;
    bool SceneLoading() const { return _sceneLoading; }

    // --- Currencies. Gains below 1 and payments below 0 change nothing.
    int Gold() const { return _gold; }
    void SetGold(int gold) { _gold = gold; }
    void AddGold(int amount);
    bool ClaimGold(int amount);
    bool HasGold(int amount) const { return _gold >= amount; }
    int Essence() const;
    void AddEssence(int amount);
    bool ClaimEssence(int amount);
    bool HasEssence(int amount) const { return Essence() >= amount; }

    // --- Actions.
    void Dash();
    void SwapWapons();
    void UseSkill();
    // The item within reach.
    void Equip();
    bool Equip(game::Item* item);
    bool UnEquip(game::Item* item);
    void Warp(engine::Vec3 position, engine::Quat rotation);
    void Defeat();
    void OnStageLastCompleted(const NextStageEvent& e);

    // --- Profile talents.
    const std::vector<TalentWrapper>& Talents() const { return _talents; }
    void LearnTalent(Talent* talent);
    void UnlearnTalent(Talent* talent);
    void UnlearnAllTalents();
    void SellAllTalents();
    // Pays the next tier's price and learns; refused before any payment for a talent at its
    // highest tier or one that cannot be learned yet.
    bool BuyTalent(Talent* talent);
    // The player's level reaches the talent's and one of its required talents is held.
    bool CanLearn(const Talent* talent) const;
    int Level() const;
    int TalentLearnCost() const;
    int LearnedTalentsCost() const;

    // --- Modifiers from the profile talents.
    float StatScale(PlayerStat stat) const;
    int ModedStartGold() const;
    int ModedWeaponMods() const;
    int ModedMajorGlyphs() const;
    int ModedEssenceRevivals() const;
    float ModedDoubleGoldChance() const;
    float ModedWeaponModTierUpgradeChance() const;

    template <class V>
    void Visit(V& v) {
        v("_cameraController", _cameraController, engine::kNotRequired);
        v("_aimAssist", _aimAssist, engine::kNotRequired);
    }

private:
    void SetEssence(int essence);
    void SetInteractionItem(game::Item* item);
    void ScanReach(const game::Character& character);
    void Aim(game::Character& character);
    bool PayRevival(int cost);
    engine::Routine ReviveRoutine(engine::Ref<game::Character> character);
    void StopRevival();
    void SaveTalents();

    void OnCharacterDamaged(const CharacterDamagedEvent& e);
    void OnWeaponFired(const WeaponFiredEvent& e);
    void OnCharacterDied(const CharacterDiedEvent& e);
    void OnDoubleTap(const DoubleTapEvent& e);
    // Where the player stands, once a game second in the log: what a bug report needs.
    void OnSecondTick(const SecondTickEvent& e);
    void OnSceneLoading(const SceneLoadingEvent& e);
    void OnSceneLoaded(const SceneLoadedEvent& e);
    void OnUniversalButtonPressed(const UniversalButtonPressedEvent& e);

    engine::Ref<game::CameraController> _cameraController;
    engine::Ref<game::AimAssist> _aimAssist;

    engine::Ref<game::Character> _character;
    int _gold = 0;
    // Held masked, so that the count is not found by scanning memory for it.
    uint32_t _essence = 0;
    bool _sessionInProgress = false;
    int _sessionGold = 0;
    int _sessionEssence = 0;
    float _sessionDamage = 0;
    float _sessionTime = 0;
    int _essenceRevivals = 0;
    std::vector<TalentWrapper> _talents;
    engine::Ref<game::Item> _interactionItem;
    float _scanTimer = 0;
    bool _sceneLoading = false;
    engine::RoutineHandle _revive;
};

inline PlayerManager* Game::Player() {
    return Get<PlayerManager>();
}

}  // namespace game
