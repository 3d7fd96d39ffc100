#include "game/run/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "engine/reflect/state_hash.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_input.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/core_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/core/launch_options.h"
#include "game/core/tables/stage.h"
#include "game/loot/chest.h"
#include "game/player/player_manager.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/main_menu_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/glyph.h"
#include "game/run/objective.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

constexpr engine::Vec2 kMoveOrigin{260, 220};
constexpr engine::Vec2 kLookOrigin{960, 360};
constexpr float kStick = 110;
constexpr float kTurnGain = 1.5f;  // pixels per degree of error, per fixed step
constexpr float kMaxTurn = 30;
constexpr float kEngage = 12;
constexpr float kTooClose = 4;
constexpr float kProgressWindow = 3;  // seconds
constexpr float kStuck = 1.5f;        // metres walked in a window, below which the way is blocked
constexpr float kDetour = 2;          // seconds
constexpr float kLongestDetour = 8;   // seconds
constexpr float kMemory = 1;          // seconds it still goes for an enemy lost from sight
constexpr float kSearchPhase = 6;     // seconds of turning round, then of walking on
constexpr int kWeaponSlots = 2;       // the HUD's weapon views
constexpr float kKeyRepeat = 0.5f;    // seconds between presses of a key
constexpr int kRefusals = 3;          // presses on an item that stays, then it is left
constexpr float kGoalPatience = 12;   // seconds of walking to an item before it is left
constexpr float kGoalMemory = 2;      // seconds it still walks to an item it lost from sight
constexpr float kPickupPatience = 8;  // seconds of chasing pickups that bring nothing
constexpr float kPickupReach = 30;    // pickups farther than this are not worth the walk
constexpr float kArrived = 0.6f;      // metres from an item at which it stops walking
constexpr float kSame = 0.75f;        // metres within which two sightings are one item
constexpr float kHurt = 0.6f;         // health fraction below which healing is needed
constexpr float kLowAmmo = 0.5f;      // reserve fraction below which ammunition is needed

float Wrap(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    return degrees - 180.0f;
}

engine::Vec3 Flat(engine::Vec3 v) {
    return engine::Vec3(v.x, 0, v.z);
}

}  // namespace

Autoplayer& Autoplayer::AttachTo(engine::World& world) {
    return *engine::SceneObject::Create("Autoplayer", world.PersistentScene())
                ->AddComponent<Autoplayer>();
}

void Autoplayer::Awake() {
    _touches = &engine::World::Current()
                    .EnsureSystem<engine::InputSystem>()
                    .EnsureSource<engine::ScriptedTouchSource>();
    if (Game::Installed())
        GameEvents::Subscribe<StageLoadedEvent>(this, &Autoplayer::OnStageLoaded);
    else
        GameEvents::Subscribe<GameInstalledEvent>(this, &Autoplayer::OnGameInstalled);
    GameEvents::Subscribe<SessionRestoredEvent>(this, &Autoplayer::OnSessionRestored);
    GameEvents::Subscribe<CurrencyChangedEvent>(this, &Autoplayer::OnCurrencyChanged);
    GameEvents::Subscribe<PlayerItemEquippedEvent>(this, &Autoplayer::OnItemEquipped);
    GameEvents::Subscribe<CharacterDiedEvent>(this, &Autoplayer::OnCharacterDied);
    GameEvents::Subscribe<CharacterDamagedEvent>(this, &Autoplayer::OnCharacterDamaged);
    GameEvents::Subscribe<UniversalButtonPressedEvent>(this, &Autoplayer::OnButtonPressed);
    GameEvents::Subscribe<CharacterKilledEvent>(this, &Autoplayer::OnCharacterKilled);
    GameEvents::Subscribe<ObjectiveTrackedEvent>(this, &Autoplayer::OnObjectiveTracked);
    GameEvents::Subscribe<LastStageCompletedEvent>(this, &Autoplayer::OnVictory);
    GameEvents::Subscribe<PlayerDefeatedEvent>(this, &Autoplayer::OnDefeat);
}

void Autoplayer::OnDestroy() {
    _touches = nullptr;
}

// Decisions and the thumbs' moves are taken on the fixed steps, which read the touches asked for
// on the step before: the run does not follow the frame rate.
void Autoplayer::FixedUpdate() {
    if (_ended || !_touches) return;
    if (_hudDown) {
        _touches->Release(HUD_FINGER);
        _hudDown = false;
    }
    if (_tapStep > 0) {
        // The second tap of a dash, once the first has been seen down and up.
        if (++_tapStep == 3) _touches->Press(TAP_FINGER, kLookOrigin + engine::Vec2(200, -150));
        if (_tapStep == 4) {
            _touches->Release(TAP_FINGER);
            _tapStep = 0;
        }
    }
    const Observation o = Observe();
    if (!o.HasPlayer) {
        // The hero gone, back to the menu say: no thumb stays on the glass.
        if (_playing) LiftThumbs();
        _playing = false;
        return;
    }
    _playing = true;
    Act(o);
}

void Autoplayer::Update() {
    if (_ended) {
        ReturnToMenu();
        return;
    }
    if (!_touches) return;
    const PlayerManager* player = Game::Player();
    const Character* hero = player ? player->Character() : nullptr;
    if (hero && hero->Dead()) {
        const Observation o = Observe();
        if (o.RevivalOffered) AnswerRevival(o);
        return;
    }
    _answered = false;
    // A window that pauses the game is answered here, where its taps land; the thumbs come off
    // the screen first, as a hand's would, or the game would take them up again on its return.
    if (hero && Game::Paused()) {
        if (_moveDown || _lookDown) LiftThumbs();
        AnswerWindow(Observe());
    } else if (_answerPressed) {
        _touches->Release(TAP_FINGER);
        _answerPressed = false;
    }
}

void Autoplayer::Act(const Observation& o) {
    Decide(o);
    if (_turning) Drag(_turn.x, _turn.y);
}

void Autoplayer::Decide(const Observation& o) {
    const float dt = engine::Time::FixedDeltaTime();
    _skillTimer -= dt;
    _strafeTimer -= dt;
    _interactTimer -= dt;
    _swapTimer -= dt;
    if (o.Window != Observation::WindowKind::Merchant) {
        _triedSlots.clear();
        _boughtWeapon = _boughtGlyph = false;
    }
    _window = o.Window;
    _turning = false;
    CheckProgress(o, dt);
    if (o.Dead) {
        LiftThumbs();
        return;
    }

    // The nearest enemy in sight.
    const Observation::Figure* target = nullptr;
    float best = 1e9f;
    for (const Observation::Figure& f : o.Figures) {
        if (!f.Enemy) continue;
        const float d = glm::distance(f.Position, o.Position);
        if (d < best) {
            best = d;
            target = &f;
        }
    }
    // An enemy that slipped behind cover a moment ago is still where it was: without that memory
    // a figure at the edge of a pillar, seen and lost step by step, holds the thumbs in a loop.
    if (target) {
        _lastSeen = target->Position;
        _memory = kMemory;
    } else if (_memory > 0) {
        _memory -= dt;
        best = glm::distance(_lastSeen, o.Position);
    }
    if (target || _memory > 0) {
        const engine::Vec3 enemy = target ? target->Position : _lastSeen;
        _searchTimer = 0;
        LookAt(o, enemy);
        const engine::Vec3 to = Flat(enemy - o.Position);
        const engine::Vec3 ahead =
            glm::length(to) > 0.01f ? glm::normalize(to) : engine::Vec3(0, 0, 1);
        const engine::Vec3 side(ahead.z * _strafe, 0, -ahead.x * _strafe);
        if (_strafeTimer <= 0) {
            _strafe = -_strafe;
            _strafeTimer = 1.5f;
        }
        // A blade in hand is fought with up close, as a person would: shooting distance would
        // never reach.
        const float engage = o.WeaponReach > 0 ? std::min(kEngage, o.WeaponReach * 0.9f) : kEngage;
        const float tooClose = std::min(kTooClose, engage * 0.3f);
        if (best > engage)
            Walk(o, ahead + side * 0.3f);
        else if (best < tooClose)
            Walk(o, -ahead + side * 0.5f);
        else
            Walk(o, side + ahead * 0.2f);
        if (o.SkillReady && _skillTimer <= 0 && best < 15 && Press(o.SkillButton)) _skillTimer = 1;
        const bool hurt = o.MaxHealth > 0 && o.Health < 0.4f * o.MaxHealth;
        if (o.DashReady && _tapStep == 0 && (best < 2.5f || hurt)) DashTap();
        // Out of rounds, or reloading while the other weapon is loaded: the other one.
        const bool loadedSpare =
            std::any_of(o.Carried.begin(), o.Carried.end(),
                        [](const Observation::Weapon& w) { return !w.Selected && w.Magazine > 0; });
        if (o.Weapons > 1 && o.Magazine == 0 && (o.Ammo == 0 || loadedSpare) && _skillTimer <= 0 &&
            Press(o.SwapButton))
            _skillTimer = 1;
        return;
    }
    // Nothing to fight: the loot in sight first, then the way on.
    if (GatherLoot(o, dt)) return;
    // An open exit stays where it was seen.
    if (!o.Exits.empty()) _knownExit = o.Exits.front().Position;
    // Before leaving, one turn on the spot for anything left behind.
    if (_knownExit && _surveyTimer < kSearchPhase) {
        _surveyTimer += dt;
        LookAround();
        StopWalking();
        return;
    }
    if (_knownExit) {
        LookAt(o, *_knownExit + engine::Vec3(0, 1, 0));
        Walk(o, Flat(*_knownExit - o.Position));
        return;
    }
    // Nothing in sight: a full turn on the spot, then a walk straight on along the last heading
    // (around what stands in the way) to see past cover, and so on.
    _searchTimer += dt;
    if (std::fmod(_searchTimer, 2 * kSearchPhase) < kSearchPhase) {
        LookAround();
        StopWalking();
    } else {
        const float yaw = glm::radians(o.CameraYaw);
        Walk(o, engine::Vec3(std::sin(yaw), 0, std::cos(yaw)));
    }
}

const Observation::Weapon* Autoplayer::Replaceable(const Observation& o) const {
    if (static_cast<int>(o.Carried.size()) < kWeaponSlots) return nullptr;
    const Observation::Weapon* pick = nullptr;
    for (const Observation::Weapon& w : o.Carried)
        if (!pick || w.Rounds < pick->Rounds ||
            (w.Rounds == pick->Rounds && w.Rarity < pick->Rarity))
            pick = &w;
    return pick;
}

bool Autoplayer::Wants(const Observation& o, const Observation::Item& item) const {
    using Kind = Observation::ItemKind;
    const Observation::Weapon* replaced = Replaceable(o);
    switch (item.Kind) {
        case Kind::Chest:
            return !item.Locked;
        case Kind::Merchant:
        case Kind::Glyph:
        case Kind::MajorGlyph:
            return true;
        case Kind::Weapon:
            return !replaced || item.Rarity > replaced->Rarity;
        case Kind::HealthPotion:
            return o.Health < kHurt * o.MaxHealth;
        case Kind::AmmoCrate:
            return std::any_of(o.Carried.begin(), o.Carried.end(), [](const auto& w) {
                return w.MaxAmmo > 0 && w.Rounds < kLowAmmo * static_cast<float>(w.MaxAmmo);
            });
        case Kind::Other:
            break;
    }
    return false;
}

bool Autoplayer::WantsSlot(const Observation& o, const Observation::Slot& slot) const {
    using Kind = Observation::ItemKind;
    if (slot.Kind == Kind::Weapon && _boughtWeapon) return false;
    if (slot.Kind == Kind::Glyph && _boughtGlyph) return false;
    return Wants(o, {engine::Vec3(0), slot.Kind, slot.Rarity, false});
}

bool Autoplayer::GivenUp(engine::Vec3 position) const {
    return std::any_of(_givenUp.begin(), _givenUp.end(),
                       [&](engine::Vec3 p) { return glm::length(Flat(p - position)) < kSame; });
}

void Autoplayer::GiveUp(engine::Vec3 position) {
    if (!GivenUp(position)) _givenUp.push_back(position);
    _goal.reset();
    _goalTimer = 0;
}

void Autoplayer::WalkTo(const Observation& o, engine::Vec3 point) {
    // Level with the eyes: an item on the ground would tip the camera down.
    LookAt(o, engine::Vec3(point.x, o.CameraPosition.y, point.z));
    if (glm::length(Flat(point - o.Position)) < kArrived)
        StopWalking();
    else
        Walk(o, Flat(point - o.Position));
}

bool Autoplayer::GatherLoot(const Observation& o, float dt) {
    // Within reach and wanted: take it, with the weapon to give up in hand first.
    if (o.ReachItem && Wants(o, o.Reach) && !GivenUp(o.Reach.Position)) {
        StopWalking();
        const bool weapon = o.Reach.Kind == Observation::ItemKind::Weapon ||
                            o.Reach.Kind == Observation::ItemKind::Merchant;
        if (const Observation::Weapon* replaced = Replaceable(o);
            weapon && replaced && !replaced->Selected) {
            if (_swapTimer <= 0 && Press(o.SwapButton)) _swapTimer = kKeyRepeat;
            return true;
        }
        if (_interactTimer <= 0) {
            if (glm::length(Flat(o.Reach.Position - _pressedAt)) > kSame) _presses = 0;
            _pressedAt = o.Reach.Position;
            // Pressed again and again, it stays: refused (a lock, a limit).
            if (++_presses > kRefusals) {
                GiveUp(o.Reach.Position);
                _presses = 0;
                return true;
            }
            // A weapon is taken on its view, anything else on the interaction button.
            Press(o.Reach.Kind == Observation::ItemKind::Weapon ? o.TakeButton : o.InteractButton);
            _interactTimer = kKeyRepeat;
        }
        return true;
    }

    // The nearest wanted item in sight, or the one just lost from sight.
    const Observation::Item* goal = nullptr;
    float best = 1e9f;
    for (const Observation::Item& item : o.Items) {
        if (!Wants(o, item) || GivenUp(item.Position)) continue;
        const float d = glm::length(Flat(item.Position - o.Position));
        if (d < best) {
            best = d;
            goal = &item;
        }
    }
    if (goal) {
        if (!_goal || glm::length(Flat(*_goal - goal->Position)) > kSame) _goalTimer = 0;
        _goal = goal->Position;
        _goalMemory = kGoalMemory;
    } else if (_goal && (_goalMemory -= dt) <= 0) {
        _goal.reset();
    }
    if (_goal) {
        _goalTimer += dt;
        if (_goalTimer > kGoalPatience) {
            GiveUp(*_goal);
            return true;
        }
        WalkTo(o, *_goal);
        return true;
    }

    // Pickups it can take, not too far: they drift to the hero once it is near.
    const Observation::Pickup* pickup = nullptr;
    best = kPickupReach;
    for (const Observation::Pickup& p : o.Pickups) {
        using Kind = Observation::PickupKind;
        const bool takes = p.Kind == Kind::Gold || p.Kind == Kind::Essence ||
                           (p.Kind == Kind::Health && o.Health < o.MaxHealth) ||
                           (p.Kind == Kind::Ammo &&
                            std::any_of(o.Carried.begin(), o.Carried.end(),
                                        [](const auto& w) { return w.Rounds < w.MaxAmmo; }));
        const float d = glm::length(Flat(p.Position - o.Position));
        if (takes && d < best) {
            best = d;
            pickup = &p;
        }
    }
    if (!pickup || _pickupTimer > kPickupPatience) return false;
    _pickupTimer += dt;
    WalkTo(o, pickup->Position);
    return true;
}

bool Autoplayer::Press(const Observation::Button& button) {
    if (!button.Shown || _hudDown) return false;
    _touches->Press(HUD_FINGER, button.Center);
    _hudDown = true;
    return true;
}

void Autoplayer::Tap(engine::Vec2 at) {
    _touches->Press(TAP_FINGER, at);
    _answerPressed = true;
}

void Autoplayer::AnswerWindow(const Observation& o) {
    if (_answerPressed) {
        _touches->Release(TAP_FINGER);
        _answerPressed = false;
        return;
    }
    if (o.Window != _window) {
        _triedSlots.clear();
        _boughtWeapon = _boughtGlyph = false;
        _window = o.Window;
    }
    if (!o.WindowSettled) return;
    // The glyph page shown for a glyph it could not carry: it keeps what it has.
    if (o.Window == Observation::WindowKind::Information) {
        GiveUp(_pressedAt);
        Tap(o.CloseButton);
        return;
    }
    if (o.Window == Observation::WindowKind::CursedChest) {
        // The price is paid in health among other things: taken only while the hero is well.
        if (!o.Rewards.empty() && o.Health >= kHurt * o.MaxHealth)
            Tap(o.Rewards.front());
        else
            Tap(o.CloseButton);
        return;
    }
    if (o.Window == Observation::WindowKind::TalentDraw) {
        // Any talent of the run is worth having: the first offer.
        if (o.Rewards.empty()) return;
        ++_talentsTaken;
        Print("took a talent");
        Tap(o.Rewards.front());
        return;
    }
    if (o.Window != Observation::WindowKind::Merchant) return;
    for (size_t i = 0; i < o.Slots.size(); ++i) {
        const Observation::Slot& slot = o.Slots[i];
        if (std::find(_triedSlots.begin(), _triedSlots.end(), i) != _triedSlots.end()) continue;
        if (slot.Locked || !slot.EnoughGold || !WantsSlot(o, slot)) continue;
        if (!slot.Selected) {
            Tap(slot.Center);
            return;
        }
        _triedSlots.push_back(i);
        if (!o.BuyEnabled) continue;
        if (slot.Kind == Observation::ItemKind::Weapon) _boughtWeapon = true;
        if (slot.Kind == Observation::ItemKind::Glyph) _boughtGlyph = true;
        Tap(o.BuyButton);
        return;
    }
    // Done shopping here: the merchant it pressed on is left for good.
    GiveUp(_pressedAt);
    Tap(o.CloseButton);
}

// A thumb pushing into a pillar gets nowhere: when a few seconds of walking have not carried
// the hero a few steps, it walks around the obstacle for a while, a side at a time.
void Autoplayer::CheckProgress(const Observation& o, float dt) {
    _detourTimer -= dt;
    _progressTimer -= dt;
    if (_progressTimer > 0) return;
    const bool stuck = _walkedSinceCheck && glm::length(Flat(o.Position - _progressFrom)) < kStuck;
    _progressFrom = o.Position;
    _progressTimer = kProgressWindow;
    _walkedSinceCheck = false;
    // Blocked again straight after a way round: that side goes on for longer, since a long
    // obstacle is only passed by keeping on along it; a fresh block tries the other side first.
    if (stuck && _detourTimer <= 0) {
        if (_stuckBefore) {
            _detourLength = std::min(2 * _detourLength, kLongestDetour);
        } else {
            _detourSide = -_detourSide;
            _detourLength = kDetour;
        }
        _detourTimer = _detourLength;
    }
    _stuckBefore = stuck;
}

void Autoplayer::Walk(const Observation& o, engine::Vec3 worldDirection) {
    worldDirection = Flat(worldDirection);
    if (glm::length(worldDirection) < 1e-3f) {
        StopWalking();
        return;
    }
    _walkedSinceCheck = true;
    if (_detourTimer > 0) {
        const engine::Vec3 ahead = glm::normalize(worldDirection);
        worldDirection = engine::Vec3(ahead.z, 0, -ahead.x) * _detourSide + ahead * 0.2f;
    }
    // The stick is read along the camera's heading.
    const engine::Vec3 local = engine::Euler(0, -o.CameraYaw, 0) * glm::normalize(worldDirection);
    const engine::Vec2 at = kMoveOrigin + engine::Vec2(local.x, local.z) * kStick;
    if (!_moveDown) {
        _touches->Press(MOVE_FINGER, kMoveOrigin);
        _moveDown = true;
    }
    _touches->Move(MOVE_FINGER, at);
}

void Autoplayer::StopWalking() {
    if (!_moveDown) return;
    _touches->Release(MOVE_FINGER);
    _moveDown = false;
}

void Autoplayer::LiftThumbs() {
    StopWalking();
    if (_lookDown) _touches->Release(LOOK_FINGER);
    _lookDown = false;
    _turning = false;
}

void Autoplayer::LookAt(const Observation& o, engine::Vec3 point) {
    const engine::Vec3 to = point - o.CameraPosition;
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    const float pitch = -glm::degrees(std::atan2(to.y, glm::length(Flat(to))));
    const float dx = std::clamp(Wrap(yaw - o.CameraYaw) * kTurnGain, -kMaxTurn, kMaxTurn);
    const float dy = std::clamp(Wrap(pitch - Wrap(o.CameraPitch)) * kTurnGain, -kMaxTurn, kMaxTurn);
    Turn(dx, -dy);
}

void Autoplayer::LookAround() {
    Turn(6, 0);
}

void Autoplayer::Turn(float dx, float dy) {
    _turn = engine::Vec2(dx, dy);
    _turning = true;
}

void Autoplayer::Drag(float dx, float dy) {
    const float width = static_cast<float>(engine::Input::ScreenWidth());
    if (!_lookDown || _look.x + dx < width * 0.55f || _look.x + dx > width - 10 ||
        _look.y + dy < 10 ||
        _look.y + dy > static_cast<float>(engine::Input::ScreenHeight()) - 10) {
        // The thumb is lifted and put down again in the middle of its half.
        if (_lookDown) _touches->Release(LOOK_FINGER);
        _look = kLookOrigin;
        _touches->Press(LOOK_FINGER, _look);
        _lookDown = true;
        return;
    }
    _look += engine::Vec2(dx, dy);
    _touches->Move(LOOK_FINGER, _look);
}

void Autoplayer::DashTap() {
    _touches->Press(TAP_FINGER, kLookOrigin + engine::Vec2(200, -150));
    _touches->Release(TAP_FINGER);
    _tapStep = 1;
}

void Autoplayer::AnswerRevival(const Observation& o) {
    // A press on one frame and its lift on the next, as a finger would: a paused game's interface
    // takes its fingers by frames. While the dialogue stays, it presses again.
    if (_answerPressed) {
        _touches->Release(TAP_FINGER);
        _answerPressed = false;
        return;
    }
    const UIManager* ui = Game::UI();
    const DialogueWindow* dialogue = ui ? ui->Find<DialogueWindow>() : nullptr;
    if (!dialogue || !dialogue->Active()) return;
    const bool revive = o.ReviveButton && o.Essence >= o.RevivalCost;
    const size_t index = revive ? 0 : 1;
    if (index >= dialogue->Views().size()) return;
    const auto& view = dialogue->Views()[index];
    if (!view || !view->Owner().ActiveInHierarchy()) return;
    const std::optional<engine::Vec2> at = engine::UIPointer::CenterOf(view->Owner());
    if (!at) return;
    _touches->Press(TAP_FINGER, *at);
    _answerPressed = true;
    if (!_answered) std::printf("autoplay: died, %s\n", revive ? "revives" : "surrenders");
    _answered = true;
}

void Autoplayer::Print(const char* what) {
    const PlayerManager* player = Game::Player();
    const Character* hero = player ? player->Character() : nullptr;
    const StageManager* stage = Game::Stage();
    std::printf(
        "autoplay: %s | stage %d, wave %d, kills %d, health %.0f/%.0f, pickups %d, chests %d, "
        "weapons %d, purchases %d, time %.1f s\n",
        what, stage ? stage->CurrentStage() : -1, _wave, _kills, hero ? hero->Health() : 0.0f,
        hero ? hero->ModedMaxHealth() : 0.0f, _pickups, _chests, _weaponsTaken, _purchases,
        engine::Time::FixedTime());
    std::fflush(stdout);
}

void Autoplayer::OnGameInstalled(const GameInstalledEvent&) {
    // After the managers: a stage's line is printed once they have taken it in, its checkpoint
    // on disk among the rest.
    GameEvents::Subscribe<StageLoadedEvent>(this, &Autoplayer::OnStageLoaded);
}

void Autoplayer::OnStageLoaded(const StageLoadedEvent& e) {
    ++_stages;
    // The loading screen took the touches that were down: the thumbs are lifted, and the next
    // walk touches the stick anew.
    LiftThumbs();
    _knownExit.reset();
    _givenUp.clear();
    _surveyTimer = 0;
    _goal.reset();
    _goalTimer = 0;
    _pickupTimer = 0;
    _presses = 0;
    char line[128];
    std::snprintf(line, sizeof line, "stage %s loaded", e.Stage ? e.Stage->SceneName.c_str() : "?");
    Print(line);
}

void Autoplayer::OnSessionRestored(const SessionRestoredEvent&) {
    const PlayerManager* player = Game::Player();
    const Character* hero = player ? player->Character() : nullptr;
    const StageManager* stage = Game::Stage();
    if (!hero) return;
    std::string weapons;
    for (const engine::Ref<Weapon>& ref : hero->Weapons()) {
        const Weapon* weapon = ref.Get();
        if (!weapon) continue;
        std::string mods;
        for (const WeaponMod& mod : weapon->WeaponMods())
            mods += (mods.empty() ? "" : "+") + mod.Name;
        weapons += fmt::format("{}{}({}) {}/{}", weapons.empty() ? "" : "; ", weapon->Name, mods,
                               weapon->Ammo(), weapon->Magazine());
    }
    std::string glyphs;
    for (const engine::Ref<Glyph>& glyph : hero->Glyphs())
        if (glyph) glyphs += (glyphs.empty() ? "" : "; ") + glyph->Name;
    std::string talents;
    for (const TalentWrapper& t : hero->Talents())
        if (t.Talent)
            talents +=
                fmt::format("{}{}:{}", talents.empty() ? "" : "; ", t.Talent->Name.Key, t.Tier);
    std::printf(
        "autoplay: resumed | stage %d, health %.9g/%.9g, armor %.9g, shield %.9g, gold %d, "
        "revivals %d, session gold %d, essence %d, damage %.9g, time %.9g, selected %d, "
        "weapons [%s], glyphs [%s], talents [%s]\n",
        stage ? stage->CurrentStage() : -1, hero->Health(), hero->ModedMaxHealth(), hero->Armor(),
        hero->Shield(), player->Gold(), player->EssenceRevivals(), player->SessionGold(),
        player->SessionEssence(), player->SessionDamage(), player->SessionTime(),
        hero->ActiveWeaponIndex(), weapons.c_str(), glyphs.c_str(), talents.c_str());
    std::fflush(stdout);
}

void Autoplayer::OnCurrencyChanged(const CurrencyChangedEvent& e) {
    // Gains are coins picked up, each one pickup; payments are purchases.
    if (e.Currency == CurrencyType::Gold && e.Amount < 0) {
        ++_purchases;
        Print("bought");
    } else if (e.Amount > 0) {
        ++_pickups;
        _pickupTimer = 0;
    }
}

void Autoplayer::OnItemEquipped(const PlayerItemEquippedEvent& e) {
    if (!e.Item) return;
    if (e.Item->Is<Chest>()) {
        ++_chests;
        Print("opened a chest");
    } else if (e.Item->Is<Weapon>()) {
        ++_weaponsTaken;
        Print("took a weapon");
    } else if (e.Item->Is<Glyph>()) {
        ++_glyphsTaken;
        Print("took a glyph");
    }
}

void Autoplayer::OnCharacterDied(const CharacterDiedEvent& e) {
    const PlayerManager* player = Game::Player();
    if (player && player->IsPlayerCharacter(e.Character)) {
        ++_deaths;
        Print("the hero died");
    } else if (e.Character && e.Character->CharacterOwner == CharacterOwner::Enemy) {
        _memory = 0;
    }
}

void Autoplayer::OnCharacterDamaged(const CharacterDamagedEvent& e) {
    const PlayerManager* player = Game::Player();
    if (!player || !e.Source || !player->IsPlayerCharacter(e.Source)) return;
    // The first of a burst: a moment at which a number flies.
    const double now = engine::Time::FixedTime();
    if (now - _lastHit > 1.0)
        std::printf("autoplay: hit %.0f at %.2f s (%.2f s of game time)\n",
                    static_cast<double>(e.Amount), now, engine::Time::RealtimeSinceStartup());
    _lastHit = now;
}

void Autoplayer::OnButtonPressed(const UniversalButtonPressedEvent& e) {
    // Only the presses of a button on the screen: the keys raise theirs without one.
    if (!e.Button) return;
    if (e.Custom == CustomAction::PlayerUseSkill) ++_skillPresses;
    if (e.Custom == CustomAction::PlayerSwapWeapon) ++_swapPresses;
}

// The hero's own kills, as the profile counts them; enemies that die by other hands are not.
void Autoplayer::OnCharacterKilled(const CharacterKilledEvent& e) {
    const PlayerManager* player = Game::Player();
    if (player && player->IsPlayerCharacter(e.Killer) && e.Target &&
        e.Target->CharacterOwner == CharacterOwner::Enemy)
        ++_kills;
}

void Autoplayer::OnObjectiveTracked(const ObjectiveTrackedEvent& e) {
    if (dynamic_cast<const KillEnemiesObjective*>(e.Objective)) {
        ++_wave;
        Print("wave started");
    } else if (dynamic_cast<const KillBossObjective*>(e.Objective)) {
        _wave = 0;
        Print("boss fight");
    } else if (dynamic_cast<const ReachObjective*>(e.Objective)) {
        Print("exit open");
        _wave = 0;
    }
}

void Autoplayer::OnVictory(const LastStageCompletedEvent&) {
    End(true);
}

void Autoplayer::OnDefeat(const PlayerDefeatedEvent&) {
    End(false);
}

void Autoplayer::End(bool victory) {
    if (_ended) return;
    _ended = true;
    // The run ends on the fixed step it is decided in: no later step of this frame runs. On the
    // way back to the menu the stop is the game's own pause, which closing the results lifts.
    if (LaunchOptions::ToMenu)
        Game::Pause();
    else
        engine::Time::SetTimeScale(0);
    const StageManager* stage = Game::Stage();
    std::printf(
        "autoplay summary: %s | stages advanced %d, completed %d of %d, kills %d, deaths %d, "
        "pickups %d, chests %d, weapons %d, glyphs %d, talents %d, purchases %d, skill presses %d, "
        "swap presses %d, time %.2f s\n",
        victory ? "victory" : "defeat", stage ? stage->StagesCount() : 0,
        stage ? stage->CompletedStages() : 0, stage ? stage->TotalStages() : 0, _kills, _deaths,
        _pickups, _chests, _weaponsTaken, _glyphsTaken, _talentsTaken, _purchases, _skillPresses,
        _swapPresses, engine::Time::FixedTime());
    _verdict = victory ? 0 : 1;
    if (!LaunchOptions::ToMenu) {
        std::fflush(stdout);
        engine::Application::RequestExit(_verdict);
        return;
    }
    // The run's own hash, before the way back to the menu (which frames drive) changes the state.
    std::printf("run state hash %016llx\n",
                static_cast<unsigned long long>(engine::StateHash(engine::World::Current())));
    std::fflush(stdout);
}

// Back to the menu as a player goes: the end's sequence plays, the final results show and are
// read, and a tap on their button leads to the menu.
void Autoplayer::ReturnToMenu() {
    if (!LaunchOptions::ToMenu || _verdict < 0 || !_touches) return;
    if (!_restarting) {
        _restarting = true;
        LiftThumbs();
    }
    if (_answerPressed) {
        _touches->Release(TAP_FINGER);
        _answerPressed = false;
        return;
    }
    const UIManager* ui = Game::UI();
    const MainMenuWindow* menu = ui ? ui->Find<MainMenuWindow>() : nullptr;
    if (menu && menu->Active()) {
        std::printf("autoplay: back in the menu\n");
        std::fflush(stdout);
        engine::Application::RequestExit(_verdict);
        _verdict = -1;
        return;
    }
    const Observation o = Observe();
    if (o.Window != Observation::WindowKind::Statistics || !o.WindowSettled) return;
    if (!_resultsRead) {
        std::printf("autoplay statistics: time %s, damage %s, gold %s, essence %s, %s\n",
                    o.Time.c_str(), o.Damage.c_str(), o.TotalGold.c_str(), o.TotalEssence.c_str(),
                    o.Stages.c_str());
        std::fflush(stdout);
        _resultsRead = true;
    }
    Tap(o.CloseButton);
}

}  // namespace game
