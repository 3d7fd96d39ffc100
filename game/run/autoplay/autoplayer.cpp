#include "game/run/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/app/application.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_input.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/stage.h"
#include "game/player/player_manager.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/ui_manager.h"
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
constexpr float kMemory = 1;          // seconds it still goes for an enemy lost from sight
constexpr float kSearchPhase = 6;     // seconds of turning round, then of walking on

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
    GameEvents::Subscribe<StageLoadedEvent>(this, &Autoplayer::OnStageLoaded);
    GameEvents::Subscribe<CharacterDiedEvent>(this, &Autoplayer::OnCharacterDied);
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
    if (_ended || !_touches) return;
    const PlayerManager* player = Game::Player();
    const Character* hero = player ? player->Character() : nullptr;
    if (!hero || !hero->Dead()) {
        _answered = false;
        return;
    }
    const Observation o = Observe();
    if (o.RevivalOffered) AnswerRevival(o);
}

void Autoplayer::Act(const Observation& o) {
    Decide(o);
    if (_turning) Drag(_turn.x, _turn.y);
}

void Autoplayer::Decide(const Observation& o) {
    const float dt = engine::Time::FixedDeltaTime();
    _skillTimer -= dt;
    _strafeTimer -= dt;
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
        if (best > kEngage)
            Walk(o, ahead + side * 0.3f);
        else if (best < kTooClose)
            Walk(o, -ahead + side * 0.5f);
        else
            Walk(o, side + ahead * 0.2f);
        if (o.SkillReady && _skillTimer <= 0 && best < 15) {
            _touches->Trigger(engine::InputAction::UseSkill);
            _skillTimer = 1;
        }
        const bool hurt = o.MaxHealth > 0 && o.Health < 0.4f * o.MaxHealth;
        if (o.DashReady && _tapStep == 0 && (best < 2.5f || hurt)) DashTap();
        if (o.Weapons > 1 && o.Magazine == 0 && o.Ammo == 0 && _skillTimer <= 0) {
            _touches->Trigger(engine::InputAction::SwapWeapon);
            _skillTimer = 1;
        }
        return;
    }
    // An open exit stays where it was seen.
    if (!o.Exits.empty()) _knownExit = o.Exits.front().Position;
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
    if (stuck && _detourTimer <= 0) {
        _detourSide = -_detourSide;
        _detourTimer = kDetour;
    }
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
    std::printf("autoplay: %s | stage %d, wave %d, kills %d, health %.0f/%.0f, time %.1f s\n", what,
                stage ? stage->CurrentStage() : -1, _wave, _kills, hero ? hero->Health() : 0.0f,
                hero ? hero->ModedMaxHealth() : 0.0f, engine::Time::FixedTime());
    std::fflush(stdout);
}

void Autoplayer::OnStageLoaded(const StageLoadedEvent& e) {
    ++_stages;
    _knownExit.reset();
    char line[128];
    std::snprintf(line, sizeof line, "stage %s loaded", e.Stage ? e.Stage->SceneName.c_str() : "?");
    Print(line);
}

void Autoplayer::OnCharacterDied(const CharacterDiedEvent& e) {
    const PlayerManager* player = Game::Player();
    if (player && player->IsPlayerCharacter(e.Character)) {
        ++_deaths;
        Print("the hero died");
    } else if (e.Character && e.Character->CharacterOwner == CharacterOwner::Enemy) {
        ++_kills;
        _memory = 0;
    }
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
    // The run ends on the fixed step it is decided in: no later step of this frame runs.
    engine::Time::SetTimeScale(0);
    const StageManager* stage = Game::Stage();
    std::printf(
        "autoplay summary: %s | stages advanced %d, completed %d of %d, kills %d, deaths %d, "
        "time %.2f s\n",
        victory ? "victory" : "defeat", stage ? stage->StagesCount() : 0,
        stage ? stage->CompletedStages() : 0, stage ? stage->TotalStages() : 0, _kills, _deaths,
        engine::Time::FixedTime());
    std::fflush(stdout);
    engine::Application::RequestExit(victory ? 0 : 1);
}

}  // namespace game
