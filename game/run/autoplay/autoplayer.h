#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/run/autoplay/observation.h"

namespace engine {
class ScriptedTouchSource;
class World;
}  // namespace engine

namespace game {

class Objective;
struct CharacterDiedEvent;
struct LastStageCompletedEvent;
struct ObjectiveTrackedEvent;
struct PlayerDefeatedEvent;
struct StageLoadedEvent;

// The built-in player of --autoplay. It decides from the observation alone (what the screen
// shows) and acts only as fingers and keys would: a left thumb on the move stick, a right thumb
// turning the camera, double taps on the right half to dash, and the skill and swap keys. It goes
// for the enemies it sees, looks around when it sees none, walks through open exits, and answers
// the revival offer as a player would. It prints the run's progress and a summary, and ends the
// program with 0 on victory and 1 on defeat.
//
// The revival dialogue pauses the game, and a paused game has no fixed steps: it is answered on
// the frames, by a tap on one of its buttons.
class Autoplayer final : public engine::Component {
public:
    static constexpr int MOVE_FINGER = 0;
    static constexpr int LOOK_FINGER = 1;
    static constexpr int TAP_FINGER = 2;

    // Puts a built-in player into the world, on an object of its own kept across every scene, as
    // the game root is: it plays from the boot to the end.
    static Autoplayer& AttachTo(engine::World& world);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    int Kills() const { return _kills; }
    // One decision, from this observation alone; the fixed steps call it with what the screen
    // shows.
    void Act(const Observation& o);

private:
    void Decide(const Observation& o);
    void Walk(const Observation& o, engine::Vec3 worldDirection);
    void StopWalking();
    void LiftThumbs();
    void CheckProgress(const Observation& o, float dt);
    void LookAt(const Observation& o, engine::Vec3 point);
    void LookAround();
    void Turn(float dx, float dy);
    void Drag(float dx, float dy);
    void DashTap();
    // Presses revive when the essence pays for it, else surrender, and lifts on the next frame;
    // again while the dialogue stays.
    void AnswerRevival(const Observation& o);
    void Print(const char* what);
    void End(bool victory);

    void OnStageLoaded(const StageLoadedEvent& e);
    void OnCharacterDied(const CharacterDiedEvent& e);
    void OnObjectiveTracked(const ObjectiveTrackedEvent& e);
    void OnVictory(const LastStageCompletedEvent& e);
    void OnDefeat(const PlayerDefeatedEvent& e);

    engine::ScriptedTouchSource* _touches = nullptr;
    bool _moveDown = false;
    bool _lookDown = false;
    engine::Vec2 _look{0};
    engine::Vec2 _turn{0};  // the look thumb's drag per fixed step, as decided
    bool _turning = false;
    int _tapStep = 0;
    float _skillTimer = 0;
    float _strafe = 1;
    float _strafeTimer = 0;
    float _searchTimer = 0;
    engine::Vec3 _lastSeen{0};
    std::optional<engine::Vec3> _knownExit;
    float _memory = 0;
    engine::Vec3 _progressFrom{0};
    float _progressTimer = 0;
    bool _walkedSinceCheck = false;
    float _detourTimer = 0;
    float _detourSide = 1;
    bool _playing = false;        // the last fixed step saw the hero
    bool _answered = false;       // this death's answer is announced
    bool _answerPressed = false;  // the answering finger is down
    bool _ended = false;
    int _kills = 0;
    int _deaths = 0;
    int _wave = 0;
    int _stages = 0;
};

}  // namespace game
