/*
 * Runs the player's side of a game: one spawned character, the currencies and talents behind it,
 * and the session counters. Install reads the profile and subscribes to events; Load builds the
 * character, and FixedUpdate then drives it from the input, the reach scan and the aim until
 * Unload. Button and gesture events arrive through the handlers and end in the same public actions
 * other code can call. A death leads either to a paid revival, run as a delayed routine, or to
 * Defeat. Essence gains and payments and talent changes are written to the profile at once, before
 * their events are raised.
 */
#include "game/player/player_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/instantiate.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/core/core_manager.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/core_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/game_config_table.h"
#include "game/core/vfx_manager.h"
#include "game/loot/item.h"
#include "game/persistence/profile_manager.h"
#include "game/player/aim_assist.h"
#include "game/player/camera_controller.h"
#include "game/player/input_manager.h"
#include "game/player/run_end.h"
#include "game/player/weapon_recoil.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/info_window.h"
#include "game/presentation/text_format.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/character_talent.h"
#include "game/progression/glyph.h"
#include "game/progression/player_talent.h"
#include "game/progression/talent_list.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

// Not a secret: it only keeps the count from showing up as itself in memory.
constexpr uint32_t kEssenceMask = 0x5A3C96E1u;

// Gives null when the game or its core is absent. Callers then fall back to the defaults of a
// fresh GameConfigTable or, for talent prices, to 0.
const GameConfigTable* Config() {
    const CoreManager* core = Game::Installed() ? Game::Core() : nullptr;
    return core ? core->Get<GameConfigTable>() : nullptr;
}

void Notify(const char* text) {
    if (UIManager* ui = Game::UI()) ui->ShowNotification(text, NotificationType::Warning);
}

}  // namespace

game::CameraController* PlayerManager::CameraController() const {
    return _cameraController.Get();
}
game::AimAssist* PlayerManager::AimAssist() const {
    return _aimAssist.Get();
}
game::Character* PlayerManager::Character() const {
    return _character.Get();
}
bool PlayerManager::IsPlayerCharacter(const game::Character* character) const {
    return character && _character.Get() == character;
}
game::Item* PlayerManager::InteractionItem() const {
    return _interactionItem.Get();
}

void PlayerManager::Install() {
    const ProfileManager* profile = Game::Profile();
    // The profile is read once, here: without one the player starts with no essence and no
    // talents, and a profile that appears later is not picked up.
    SetEssence(profile ? profile->Essence() : 0);
    _talents = profile ? profile->Talents() : std::vector<TalentWrapper>{};
    GameEvents::Subscribe<CharacterDamagedEvent>(this, &PlayerManager::OnCharacterDamaged);
    GameEvents::Subscribe<WeaponFiredEvent>(this, &PlayerManager::OnWeaponFired);
    GameEvents::Subscribe<CharacterDiedEvent>(this, &PlayerManager::OnCharacterDied);
    GameEvents::Subscribe<DoubleTapEvent>(this, &PlayerManager::OnDoubleTap);
    GameEvents::Subscribe<SecondTickEvent>(this, &PlayerManager::OnSecondTick);
    GameEvents::Subscribe<SceneLoadingEvent>(this, &PlayerManager::OnSceneLoading);
    GameEvents::Subscribe<SceneLoadedEvent>(this, &PlayerManager::OnSceneLoaded);
    GameEvents::Subscribe<UniversalButtonPressedEvent>(this,
                                                       &PlayerManager::OnUniversalButtonPressed);
    GameEvents::Subscribe<NextStageEvent>(this, &PlayerManager::OnStageLastCompleted);
}

// --- The run.

void PlayerManager::Load(game::Character* characterTemplate) {
    if (!characterTemplate) return;
    // The previous run ends before the new character is spawned, so a template that yields no
    // character leaves the player without a run. A null template has already returned and leaves
    // the current run alone.
    Unload();
    engine::SceneObject* object = engine::Instantiate(characterTemplate->Owner());
    game::Character* character = object ? object->GetComponent<game::Character>() : nullptr;
    if (!character) {
        engine::LogError("[PlayerManager] The template {} makes no character",
                         characterTemplate->Owner().Name());
        if (object) engine::World::Current().Destroy(object);
        return;
    }
    _character = character;
    character->Load();
    if (StageManager* stage = Game::Stage()) stage->AddMigrationObject(object);
    if (game::CameraController* camera = _cameraController.Get()) camera->SetFollow(character);

    // Copies: a run's draw of a talent must not raise the profile's own tier.
    std::vector<TalentWrapper> talents;
    // Only character talents are handed over; the player talents stay in _talents, where StatScale
    // sums them.
    for (const TalentWrapper& w : _talents)
        if (dynamic_cast<const CharacterTalent*>(w.Talent.Get())) talents.push_back(w);
    character->SetTalents(std::move(talents));

    // Both amounts are worked out once per run, so a talent learned halfway changes neither the
    // gold nor the revivals of this run. The major glyph limit, in contrast, is worked out again
    // at each equip.
    _gold = ModedStartGold();
    _essenceRevivals = ModedEssenceRevivals();
    // A run starts from nothing; a restored checkpoint writes its totals over these afterwards.
    _sessionGold = 0;
    _sessionEssence = 0;
    _sessionDamage = 0;
    _sessionTime = 0;
    _interactionItem = nullptr;
    // A timer at zero makes the first step that runs scan for items at once instead of waiting out
    // a period.
    _scanTimer = 0;

    character->Restore();
    if (UIManager* ui = Game::UI()) ui->EnableHUD();
    _sessionInProgress = true;
    engine::LogInfo("[PlayerManager] {} loaded", character->Name);
    // Raised last, so listeners find the character, the counters and the session flag already in
    // place.
    GameEvents::Raise(PlayerLoadedEvent(this));
}

void PlayerManager::Unload() {
    game::Character* character = _character.Get();
    if (!character) return;
    StopRevival();
    engine::SceneObject& object = character->Owner();
    // The object leaves the stage's list, where Load put it, before it is destroyed.
    if (StageManager* stage = Game::Stage()) stage->RemoveMigrationObject(&object);
    engine::World::Current().Destroy(&object);
    // Cleared before the event below, so listeners already see no character and a repeated Unload
    // returns at its first check.
    _character = nullptr;
    _interactionItem = nullptr;
    if (UIManager* ui = Game::UI()) ui->DisableHUD();
    _sessionInProgress = false;
    engine::LogInfo("[PlayerManager] The player is unloaded");
    GameEvents::Raise(PlayerUnloadedEvent(this));
}

// --- Currencies.

void PlayerManager::AddGold(int amount) {
    if (amount < 1) return;
    // The comparison is strict, so a roll of exactly 0 does not double the gold when no talent
    // adds to the chance. When it does double, a gain of 25 becomes 50, and the totals and the
    // event carry the 50.
    if (engine::Random::ValueInclusive() < StatScale(PlayerStat::DoubleGoldChance))
        amount = amount > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max()
                                                              : amount * 2;
    _gold += amount;
    // Counts gains only. ClaimGold leaves it alone, so it tells what the run earned and not what
    // is left.
    _sessionGold += amount;
    GameEvents::Raise(CurrencyChangedEvent(this, CurrencyType::Gold, amount));
}

// Pays all or nothing: with 30 gold held, a claim of 50 would leave -20, so it shows the notice,
// takes nothing and returns false. A claim of 0 succeeds and still raises the event.
bool PlayerManager::ClaimGold(int amount) {
    if (amount < 0) return false;
    if (_gold - amount < 0) {
        Notify("@NOT_ENOUGH_GOLD");
        return false;
    }
    _gold -= amount;
    // Payments are reported as negative amounts, so one event type serves both gains and costs.
    GameEvents::Raise(CurrencyChangedEvent(this, CurrencyType::Gold, -amount));
    return true;
}

// Applying the same mask a second time restores the number SetEssence was given. Install has to
// store a value first: the field's initial 0 would unmask to the mask itself, not to 0.
int PlayerManager::Essence() const {
    return static_cast<int>(_essence ^ kEssenceMask);
}

void PlayerManager::SetEssence(int essence) {
    _essence = static_cast<uint32_t>(essence) ^ kEssenceMask;
}

void PlayerManager::AddEssence(int amount) {
    if (amount < 1) return;
    SetEssence(Essence() + amount);
    _sessionEssence += amount;
    // The profile gets the new total before the event, so a listener reads the same number from
    // either place.
    if (ProfileManager* profile = Game::Profile()) profile->SetEssence(Essence());
    GameEvents::Raise(CurrencyChangedEvent(this, CurrencyType::Essence, amount));
}

bool PlayerManager::ClaimEssence(int amount) {
    if (amount < 0) return false;
    if (Essence() - amount < 0) {
        Notify("@NOT_ENOUGH_ESSENCE");
        return false;
    }
    SetEssence(Essence() - amount);
    if (ProfileManager* profile = Game::Profile()) profile->SetEssence(Essence());
    GameEvents::Raise(CurrencyChangedEvent(this, CurrencyType::Essence, -amount));
    return true;
}

// --- Fixed step.

void PlayerManager::FixedUpdate() {
    game::Character* character = _character.Get();
    // While a scene loads, the session clock stands still along with the walk, the scan and the
    // aim.
    if (!character || _sceneLoading) return;
    const float step = engine::Time::FixedDeltaTime();
    _sessionTime += step;

    const InputManager* input = Game::Input();
    const engine::Camera* camera = _cameraController ? _cameraController->Camera() : nullptr;
    if (input && input->MoveTouch()) {
        // The stick is relative to the view. Only the camera's yaw is used, so looking up or down
        // does not tilt the walk off the ground plane. Without a camera the yaw is 0 and the stick
        // follows the world axes.
        const float yaw = camera ? engine::ToEuler(camera->Owner().Rotation()).y : 0.0f;
        const engine::Vec2 move = input->Move();
        character->Move(engine::Euler(0, yaw, 0) * engine::Vec3(move.x, 0, move.y), 1.0f);
    } else {
        character->Stop();
    }

    // Limits how often the overlap query runs. The step that finds the timer run down scans
    // instead of counting, so scans come slightly more than REACH_SCAN_PERIOD apart.
    if (_scanTimer > 0) {
        _scanTimer -= step;
    } else {
        _scanTimer = REACH_SCAN_PERIOD;
        ScanReach(*character);
    }

    Aim(*character);
}

void PlayerManager::ScanReach(const game::Character& character) {
    const engine::Vec3 socket = character.BodySocket();
    std::vector<engine::Collider*> colliders;
    engine::Physics::OverlapSphere(socket, REACH_RADIUS, colliders);
    game::Item* nearest = nullptr;
    // The sphere may touch the collider of an item whose own position is farther away; starting
    // from the radius leaves such an item out. With items at 2.5 and 1.2, best falls to 2.5 and
    // then 1.2, and the second is chosen.
    float best = REACH_RADIUS;
    for (const engine::Collider* collider : colliders) {
        game::Item* item = collider->Owner().GetComponent<game::Item>();
        // What a character carries is not lying within reach.
        if (!item || item->Character()) continue;
        const float d = glm::distance(item->Owner().Position(), socket);
        if (d < best) {
            best = d;
            nearest = item;
        }
    }
    // A scan that finds nothing passes null, which withdraws the item offered before.
    SetInteractionItem(nearest);
}

void PlayerManager::SetInteractionItem(game::Item* item) {
    // Scans repeat many times a second, so an unchanged item returns here and listeners hear only
    // of changes.
    if (_interactionItem.Get() == item) return;
    _interactionItem = item;
    GameEvents::Raise(InteractionItemChangedEvent(this, item));
}

void PlayerManager::Aim(game::Character& character) {
    // Last step's target is dropped first, so each early return below leaves the character without
    // one.
    character.SetTarget(engine::Vec3(0));
    const game::AimAssist* assist = _aimAssist.Get();
    const engine::Camera* camera = _cameraController ? _cameraController->Camera() : nullptr;
    if (!assist || !camera || !assist->TargetData()) return;
    const AimAssistTarget* target = assist->TargetData()->Target.Get();
    const game::Character* enemy = target ? target->Character() : nullptr;
    if (!enemy) return;
    const engine::SceneObject& eye = camera->Owner();
    // The enemy only supplies the depth. The point lies on the camera's line of sight at the
    // enemy's distance, so with an enemy 10 units from the camera it is 10 units straight ahead of
    // the eye, even if the enemy stands a little to the side.
    const float d = glm::distance(eye.Position(), enemy->BodySocket());
    const engine::Vec3 point = eye.Position() + eye.Forward() * d;
    // The target is passed as an offset from the body socket, not as a world position.
    character.SetTarget(point - character.BodySocket());
}

// --- Actions.

void PlayerManager::Dash() {
    game::Character* character = _character.Get();
    // The character may refuse the dash, and then no event is raised; SwapWapons follows the same
    // rule.
    if (character && character->Dash()) GameEvents::Raise(PlayerDashEvent(this));
}

void PlayerManager::SwapWapons() {
    game::Character* character = _character.Get();
    if (character && character->NextWeapon()) GameEvents::Raise(WeaponsSwappedEvent(this));
}

void PlayerManager::UseSkill() {
    if (game::Character* character = _character.Get()) character->UseSkill();
}

void PlayerManager::Equip() {
    game::Item* item = _interactionItem.Get();
    // A refused item stays on offer, so the player can try again. With nothing in reach the item
    // is null and the overload below refuses it too.
    if (!Equip(item)) return;
    // Raised while the item is still the one on offer; withdrawing it afterwards raises
    // InteractionItemChangedEvent as well.
    GameEvents::Raise(PlayerItemEquippedEvent(this, item));
    SetInteractionItem(nullptr);
}

bool PlayerManager::Equip(game::Item* item) {
    game::Character* character = _character.Get();
    if (!character || !item || !item->RequirementsMet()) return false;
    // The carrying limits concern major glyphs alone; other items that meet their requirements go
    // straight to the character.
    if (const auto* glyph = dynamic_cast<const Glyph*>(item); glyph && glyph->Major()) {
        int carried = 0;
        bool same = false;
        for (const engine::Ref<Glyph>& ref : character->Glyphs()) {
            const Glyph* held = ref.Get();
            if (!held || !held->Major()) continue;
            ++carried;
            same = same || held == glyph;
        }
        // Room is checked first: with a limit of 2 and 2 major glyphs held, the player gets the
        // capacity notice and the window, whichever major glyph is being taken.
        if (carried >= ModedMajorGlyphs()) {
            Notify("@CANT_CARRY_MORE_MAJOR_GLYPHS");
            // Where one can be dropped to make room.
            if (UIManager* ui = Game::UI())
                ui->OpenWindow<InfoWindow>(InfoWindowArgs(this, InfoSection::MajorGlyphs));
            return false;
        }
        if (same) {
            Notify("@CANT_CARRY_SAME_MAJOR_GLYPHS");
            return false;
        }
    }
    return character->Equip(item);
}

bool PlayerManager::UnEquip(game::Item* item) {
    game::Character* character = _character.Get();
    return character && character->UnEquip(item);
}

void PlayerManager::Warp(engine::Vec3 position, engine::Quat rotation) {
    game::Character* character = _character.Get();
    if (!character) return;
    character->Warp(position, rotation);
    GameEvents::Raise(PlayerWarpedEvent(this, position, rotation));
}

// --- Death, revival and the end of the run.

void PlayerManager::OnCharacterDied(const CharacterDiedEvent& e) {
    if (!IsPlayerCharacter(e.Character)) return;
    if (_essenceRevivals <= 0) {
        Defeat();
        return;
    }
    const StageManager* stage = Game::Stage();
    // Without a stage the revival is offered for 0 essence, which ClaimEssence accepts.
    const int cost = stage ? stage->EssenceReviveCost() : 0;
    UIManager* ui = Game::UI();
    if (!ui) {
        engine::LogWarning("[PlayerManager] No UIManager: the revival cannot be offered");
        Defeat();
        return;
    }
    // The button keeps the cost worked out above, so the player pays the price shown in the text
    // even if the stage's price changes while the dialogue is open.
    DialogueButton revive{
        {[this, cost] { return PayRevival(cost); }}, "@REVIVE", DialogueButtonStyle::Green};
    DialogueButton surrender{
        {ButtonAction::Pressed([this] { Defeat(); })}, "@SURRENDER", DialogueButtonStyle::Purple};
    // The essence counter alone: reviving is paid in essence.
    DialogueArgs args("@YOU_DIED",
                      FillPlaceholders("@WOULD_YOU_LIKE_TO_CONTINUE_FOR <sprite=8>{0}? "
                                       "@REVIVES_LEFT {1}",
                                       cost, _essenceRevivals),
                      {revive, surrender}, this, false, true, true);
    // A dead player must choose: closing the dialogue any other way would leave the run stuck.
    args.Closable = false;
    ui->OpenWindow<DialogueWindow>(args);
}

bool PlayerManager::PayRevival(int cost) {
    game::Character* character = _character.Get();
    // Checked before the payment, so a character that is gone or already alive costs no essence.
    // The revival is counted off only once the claim has succeeded.
    if (!character || !character->Dead()) return false;
    if (!ClaimEssence(cost)) return false;
    --_essenceRevivals;
    // At most one revival waits at a time: an earlier one is stopped before its handle is
    // overwritten.
    StopRevival();
    _revive = StartRoutine(ReviveRoutine(character));
    GameEvents::Raise(EssenceRevivalEvent(this, REVIVE_DELAY));
    return true;
}

// The reference is taken by value, so it lives in the coroutine's own frame through the wait. The
// pointer is fetched from it again afterwards, because the character may be destroyed in those
// three seconds.
engine::Routine PlayerManager::ReviveRoutine(engine::Ref<game::Character> character) {
    if (VFXManager* vfx = Game::VFX(); vfx && character)
        vfx->Play("VFX_CharacterReviveStart", character->Owner().Position(), REVIVE_DELAY);
    co_await engine::WaitFixedSeconds{REVIVE_DELAY};
    // The run may have ended meanwhile (a surrender, a restart): revive only the same, live run.
    game::Character* now = character.Get();
    if (!now || now != _character.Get() || !_sessionInProgress) co_return;
    if (VFXManager* vfx = Game::VFX())
        vfx->Play("VFX_CharacterReviveEnd", now->Owner().Position(), REVIVE_DELAY);
    now->Revive();
}

void PlayerManager::StopRevival() {
    if (_revive) StopRoutine(_revive);
    // An empty handle tells later calls that there is nothing to stop, so Unload, PayRevival and
    // Defeat may call this whether or not a revival is waiting.
    _revive.Reset();
}

void PlayerManager::Defeat() {
    // A waiting revival is stopped before the defeat is announced, so the character does not rise
    // again behind the end screen. The character and the session flag are not cleared here; Unload
    // does that.
    StopRevival();
    GameEvents::Raise(PlayerDefeatedEvent(this));
    ShowRunEnd(RunResult::Defeat);
}

// Bound to NextStageEvent in Install, so that event is what ends the run in victory.
void PlayerManager::OnStageLastCompleted(const NextStageEvent& /*e*/) {
    GameEvents::Raise(LastStageCompletedEvent(this));
    ShowRunEnd(RunResult::Victory);
}

// --- Event handlers.

void PlayerManager::OnCharacterDamaged(const CharacterDamagedEvent& e) {
    const game::Character* character = _character.Get();
    if (!character) return;
    // Source and target are tested separately: damage the player does to itself adds to the
    // session's damage and shakes the camera too.
    if (e.Source == character) _sessionDamage += e.Amount;
    if (e.Target == character) {
        const float pools =
            character->ModedMaxHealth() + character->ModedMaxArmor() + character->ModedMaxShield();
        // The shake grows with the share of the full pools a hit takes and peaks when it takes
        // half of them. With pools of 200 in all, a hit of 50 gives 2 * 50 / 200 = 0.5 and a shake
        // of 0.25. Pools of 0 give 0 instead of a division by zero.
        const float ratio = pools > 0 ? std::clamp(2 * e.Amount / pools, 0.0f, 1.0f) : 0.0f;
        if (game::CameraController* camera = _cameraController.Get()) camera->Shake(0.5f * ratio);
    }
}

void PlayerManager::OnWeaponFired(const WeaponFiredEvent& e) {
    if (!IsPlayerCharacter(e.Character)) return;
    engine::LogInfo("[PlayerManager] The player fired {}",
                    e.Weapon ? e.Weapon->Owner().Name() : "nothing");
    game::CameraController* camera = _cameraController.Get();
    if (!camera) return;
    // An event without a weapon gives no recoil, but the knockback below still plays.
    camera->Recoil(e.Weapon ? WeaponRecoil(*e.Weapon) : 0.0f);
    camera->Knockback();
}

void PlayerManager::OnSecondTick(const SecondTickEvent&) {
    const game::Character* character = _character.Get();
    if (!character) return;
    const engine::SceneObject& o = character->Owner();
    const engine::Vec3 p = o.Position();
    const game::CameraController* camera = _cameraController.Get();
    engine::LogInfo(
        "[PlayerManager] The player is at ({:.2f}, {:.2f}, {:.2f}) facing {:.0f} degrees, "
        "looking {:.0f}",
        p.x, p.y, p.z, o.EulerAngles().y, camera ? camera->Yaw() : 0.0f);
}

void PlayerManager::OnDoubleTap(const DoubleTapEvent& e) {
    // Only the right half dashes; the left half is where the move stick is claimed, so quick taps
    // there do nothing here.
    if (!e.LeftHalf) Dash();
}

void PlayerManager::OnSceneLoading(const SceneLoadingEvent& /*e*/) {
    // Holds FixedUpdate back until OnSceneLoaded clears it.
    _sceneLoading = true;
    // The control is suspended: the last step's walk and aim must not carry on under the load.
    if (game::Character* character = _character.Get()) {
        character->Stop();
        character->SetTarget(engine::Vec3(0));
    }
    // Cleared directly and not through SetInteractionItem, so the event goes out even when no item
    // was on offer.
    _interactionItem = nullptr;
    GameEvents::Raise(InteractionItemChangedEvent(this, nullptr));
}

void PlayerManager::OnSceneLoaded(const SceneLoadedEvent& /*e*/) {
    _sceneLoading = false;
}

void PlayerManager::OnUniversalButtonPressed(const UniversalButtonPressedEvent& e) {
    switch (e.Custom) {
        case CustomAction::PlayerEquipItem:
            Equip();
            break;
        case CustomAction::PlayerUseSkill:
            UseSkill();
            break;
        case CustomAction::PlayerSwapWeapon:
            SwapWapons();
            break;
        case CustomAction::PlayerSurrender:
            // The other actions look for a character themselves. Defeat does not, so the check
            // stands here to keep a surrender without a character from ending anything.
            if (_character) Defeat();
            break;
        case CustomAction::None:
            break;
    }
}

// --- Talents.

void PlayerManager::SaveTalents() {
    if (ProfileManager* profile = Game::Profile()) profile->SetTalents(_talents);
}

void PlayerManager::LearnTalent(Talent* talent) {
    if (!talent) return;
    // The qualified name reaches the free function that edits the list; unqualified, the call
    // would find this member instead.
    game::LearnTalent(_talents, talent);
    SaveTalents();
    GameEvents::Raise(TalentLearnedEvent(this, talent));
}

void PlayerManager::UnlearnTalent(Talent* talent) {
    if (!talent) return;
    game::UnlearnTalent(_talents, talent);
    SaveTalents();
    GameEvents::Raise(TalentUnlearnedEvent(this, talent));
}

void PlayerManager::UnlearnAllTalents() {
    game::UnlearnAllTalents(_talents, false);
    SaveTalents();
    GameEvents::Raise(TalentsResetEvent(this));
}

void PlayerManager::SellAllTalents() {
    // The refund has to come first: it is derived from the current level, which the reset below
    // lowers.
    AddEssence(LearnedTalentsCost());
    UnlearnAllTalents();
}

bool PlayerManager::CanLearn(const Talent* talent) const {
    return talent && Level() >= talent->RequiredLevel && RequiredTalentsHeld(*talent, _talents);
}

bool PlayerManager::BuyTalent(Talent* talent) {
    if (!talent || !CanLearn(talent)) return false;
    const TalentWrapper* held = FindTalent(_talents, talent);
    if (held && held->IsMaxed()) return false;
    // The price depends on the level before this purchase, so it is claimed before the talent is
    // learned. A failed claim leaves the talents unchanged.
    if (!ClaimEssence(TalentLearnCost())) return false;
    LearnTalent(talent);
    return true;
}

// Tiers count from 0, so a held talent adds its tier plus one: tiers 0 and 2 give 1 + 3 = 4.
// Persistent talents add nothing, and so do not raise prices either.
int PlayerManager::Level() const {
    int level = 0;
    for (const TalentWrapper& w : _talents)
        if (w.Talent && !w.Talent->Persistent) level += w.Tier + 1;
    return level;
}

int PlayerManager::TalentLearnCost() const {
    const GameConfigTable* config = Config();
    return config ? config->TalentCost(Level()) : 0;
}

int PlayerManager::LearnedTalentsCost() const {
    const GameConfigTable* config = Config();
    if (!config) return 0;
    // Summed in a wider type and capped at the end, so a long row of prices does not wrap around
    // in int.
    long long sum = 0;
    // Adds up the prices of the levels climbed: at level 3 these are TalentCost(0), TalentCost(1)
    // and TalentCost(2). A price depends only on the level, so the order in which talents were
    // bought does not matter.
    for (int i = 0, level = Level(); i < level; ++i) sum += config->TalentCost(i);
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

// --- Modifiers.

float PlayerManager::StatScale(PlayerStat stat) const {
    float sum = 0;
    for (const TalentWrapper& w : _talents)
        if (const auto* talent = dynamic_cast<const PlayerTalent*>(w.Talent.Get()))
            sum += talent->GetStat(w.Tier, stat);
    return sum;
}

int PlayerManager::ModedStartGold() const {
    const GameConfigTable* config = Config();
    // Without a configuration the table's built-in default is used, and the talent bonus is left
    // out. The three getters below follow the same pattern.
    if (!config) return GameConfigTable().StartGold;
    // The cast drops the fraction, so bonuses that sum to 2.9 add 2.
    return config->StartGold + static_cast<int>(StatScale(PlayerStat::ExtraStartGold));
}

int PlayerManager::ModedWeaponMods() const {
    const GameConfigTable* config = Config();
    if (!config) return GameConfigTable().WaponMods;
    return config->WaponMods + static_cast<int>(StatScale(PlayerStat::ExtraWeaponMods));
}

int PlayerManager::ModedMajorGlyphs() const {
    const GameConfigTable* config = Config();
    if (!config) return GameConfigTable().MajorGlyphs;
    return config->MajorGlyphs + static_cast<int>(StatScale(PlayerStat::ExtraMajorGlyphs));
}

int PlayerManager::ModedEssenceRevivals() const {
    const GameConfigTable* config = Config();
    if (!config) return GameConfigTable().EssenceRevivals;
    return config->EssenceRevivals + static_cast<int>(StatScale(PlayerStat::ExtraEssenceRevivals));
}

float PlayerManager::ModedDoubleGoldChance() const {
    // Reads as 0 until the game is installed, as does the upgrade chance below.
    return Game::Installed() ? StatScale(PlayerStat::DoubleGoldChance) : 0.0f;
}

float PlayerManager::ModedWeaponModTierUpgradeChance() const {
    return Game::Installed() ? StatScale(PlayerStat::WeaponModTierUpgradeChance) : 0.0f;
}

}  // namespace game
