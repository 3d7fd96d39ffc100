#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/run/autoplay/observation.h"

namespace engine {
class ScriptedTouchSource;
class World;
}  // namespace engine

namespace game {

class Objective;
struct CharacterDamagedEvent;
struct CharacterDiedEvent;
struct CharacterKilledEvent;
struct CurrencyChangedEvent;
struct GameInstalledEvent;
struct LastStageCompletedEvent;
struct ObjectiveTrackedEvent;
struct PlayerDefeatedEvent;
struct PlayerItemEquippedEvent;
struct SessionRestoredEvent;
struct StageLoadedEvent;
struct UniversalButtonPressedEvent;

// The built-in player of --autoplay. It decides from the observation alone (what the screen
// shows) and acts only as fingers would: a left thumb on the move stick, a right thumb turning
// the camera, double taps on the right half to dash, and taps on the HUD's skill, swap, take and
// interaction buttons and on windows. It goes for the enemies it sees; with none in sight it
// gathers loot (walks over pickups, opens chests and takes one of their offers, takes a weapon
// rarer than the one it would give up, shops at merchants for what it needs and can pay), then
// walks through open exits, and looks around when it sees nothing to do. It answers the revival
// offer and the cursed chest as a player would. The skill, the weapon swap and taking items are
// taps on the HUD's buttons. It prints the run's progress (and what a resumed run came back
// with), the first hit of each burst, and a summary, and ends the program with 0 on victory and
// 1 on defeat.
//
// The revival dialogue, the merchant and the cursed chest pause the game, and a paused game has
// no fixed steps: they are answered on the frames, by taps on their buttons.
class Autoplayer final : public engine::Component {
public:
    static constexpr int MOVE_FINGER = 0;
    static constexpr int LOOK_FINGER = 1;
    static constexpr int TAP_FINGER = 2;
    // Taps on the HUD's buttons: down on one fixed step, up on the next.
    static constexpr int HUD_FINGER = 3;

    // Puts a built-in player into the world, on an object of its own kept across every scene, as
    // the game root is: it plays from the boot to the end.
    static Autoplayer& AttachTo(engine::World& world);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    int Kills() const { return _kills; }
    int Pickups() const { return _pickups; }
    int Chests() const { return _chests; }
    int WeaponsTaken() const { return _weaponsTaken; }
    int GlyphsTaken() const { return _glyphsTaken; }
    int TalentsTaken() const { return _talentsTaken; }
    int Purchases() const { return _purchases; }
    // Presses the HUD's skill and swap buttons took.
    int SkillPresses() const { return _skillPresses; }
    int SwapPresses() const { return _swapPresses; }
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
    // The loot in sight, when there is something worth going for: true while it is busy with it.
    bool GatherLoot(const Observation& o, float dt);
    bool Wants(const Observation& o, const Observation::Item& item) const;
    bool WantsSlot(const Observation& o, const Observation::Slot& slot) const;
    // The carried weapon it would give up for a new one: the one with the fewest rounds left.
    const Observation::Weapon* Replaceable(const Observation& o) const;
    bool GivenUp(engine::Vec3 position) const;
    void GiveUp(engine::Vec3 position);
    void WalkTo(const Observation& o, engine::Vec3 point);
    // One tap a frame on the shown window, lifted on the next: the merchant buys what is wanted
    // and affordable, then closes; the cursed chest takes a reward while the hero can pay.
    void AnswerWindow(const Observation& o);
    void Tap(engine::Vec2 at);
    // A tap on a shown HUD button; false while the last tap's finger is still down.
    bool Press(const Observation::Button& button);
    void Print(const char* what);
    void End(bool victory);
    // With --to-menu: once the run has ended, through its end and its results back to the menu,
    // then the run's exit code.
    void ReturnToMenu();

    void OnGameInstalled(const GameInstalledEvent& e);
    void OnStageLoaded(const StageLoadedEvent& e);
    // What an interrupted run came back with, for a reader to hold against its checkpoint.
    void OnSessionRestored(const SessionRestoredEvent& e);
    void OnCurrencyChanged(const CurrencyChangedEvent& e);
    void OnItemEquipped(const PlayerItemEquippedEvent& e);
    void OnCharacterDied(const CharacterDiedEvent& e);
    void OnCharacterDamaged(const CharacterDamagedEvent& e);
    void OnButtonPressed(const UniversalButtonPressedEvent& e);
    void OnCharacterKilled(const CharacterKilledEvent& e);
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
    bool _hudDown = false;
    double _lastHit = -1e9;  // fixed time of the last hit of the hero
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
    float _detourLength = 0;
    bool _stuckBefore = false;    // the last progress check found the way blocked
    bool _playing = false;        // the last fixed step saw the hero
    bool _answered = false;       // this death's answer is announced
    bool _answerPressed = false;  // the answering finger is down
    bool _ended = false;
    int _verdict = -1;  // the exit code of the ended run, until it is asked for
    bool _restarting = false;
    bool _resultsRead = false;  // the final results are printed
    // Loot: where it gave up (taken, refused, out of reach), what it walks to, its key presses.
    std::vector<engine::Vec3> _givenUp;
    std::optional<engine::Vec3> _goal;
    float _goalTimer = 0;
    float _goalMemory = 0;
    float _interactTimer = 0;
    float _swapTimer = 0;
    engine::Vec3 _pressedAt{0};
    int _presses = 0;
    float _pickupTimer = 0;
    float _surveyTimer = 0;  // of the turn it takes before leaving a stage
    // The merchant window of this visit: the slots tried, and what was bought.
    Observation::WindowKind _window = Observation::WindowKind::None;
    std::vector<size_t> _triedSlots;
    bool _boughtWeapon = false;
    bool _boughtGlyph = false;
    int _kills = 0;
    int _pickups = 0;
    int _chests = 0;
    int _weaponsTaken = 0;
    int _glyphsTaken = 0;
    int _talentsTaken = 0;
    int _purchases = 0;
    int _skillPresses = 0;
    int _swapPresses = 0;
    int _deaths = 0;
    int _wave = 0;
    int _stages = 0;
};

}  // namespace game
