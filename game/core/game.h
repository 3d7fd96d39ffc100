#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/core/manager.h"

namespace engine {
class Hasher;
}

namespace game {

class AudioManager;
class CoreManager;
class InputManager;
class LocalizationManager;
class LogManager;
class LootManager;
class ObjectiveManager;
class PlayerManager;
class ProfileManager;
class QuestManager;
class SessionManager;
class StageManager;
class UIManager;
class VFXManager;
}  // namespace game

namespace game {

// The one root of the game: it survives scene changes, installs the managers in their designer
// order, gives static access to them by exact class, keeps the global pause and raises the
// once-a-second game tick.
//
// The static state belongs to the live root: it is cleared when the root is destroyed, which only
// happens when the world goes (the end of the program, or of a test).
class Game final : public engine::Component {
public:
    static constexpr float GAME_TICK = 1.0f;

    // The manager registered under exactly T (never a subclass), or null.
    template <class T>
    static T* Get() {
        static_assert(std::is_base_of_v<Manager, T>);
        return static_cast<T*>(Find(typeid(T)));
    }

    // Each is defined beside its manager's class, so the root needs none of them to build.
    static AudioManager* Audio();
    static CoreManager* Core();
    static InputManager* Input();
    static LocalizationManager* Localization();
    static LogManager* Log();
    static LootManager* Loot();
    static ObjectiveManager* Objective();
    static PlayerManager* Player();
    static ProfileManager* Profile();
    static QuestManager* Quest();
    static SessionManager* Session();
    static StageManager* Stage();
    static UIManager* UI();
    static VFXManager* VFX();

    static bool Paused();
    static bool Installed();
    // Pausing does not nest: one Unpause undoes any number of Pause calls.
    static void Pause();
    static void Unpause();
    // Stops the simulation apart from the windows' pause (a loading screen fading on real time):
    // the time scale is 0 while either holds. Raises no GamePauseEvent.
    static void HoldSimulation(bool hold);
    static bool SimulationHeld();
    // Back to the main menu: closes every window and loads the hub scene, then opens the menu.
    static void Restart();

    static constexpr const char* HUB_SCENE = "S_Forest1";
    // The title of the offer to go on with an interrupted run.
    static constexpr const char* RESUME_TITLE = "@WELCOME_BACK";

    template <class V>
    void Visit(V& v) {
        v("_managers", _managers);
    }
    // The root's static run state for the state hash: the pause, the installation and the
    // registered managers. The tick accumulator counts frame time and stays out.
    void HashState(engine::Hasher& h) const;

    void Awake() override;
    void Start() override;
    // SecondTickEvent every GAME_TICK of simulated time, counted in whole fixed steps (a float
    // adding the step would pass 1.0 a step late): one a game second at any frame rate.
    void FixedUpdate() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    static Manager* Find(const std::type_info& type);
    void Register();
    void Install();
    void StartServices();
    void ShowTerms();
    // Offers the interrupted run, if there is one to offer; otherwise, or when it is turned down,
    // the continuation follows. True when the offer is shown.
    bool ResumeCheck(std::function<void()> continuation);
    engine::Routine PressPlay();
    engine::Routine NextInputPass();

    std::vector<engine::Ref<Manager>> _managers;
};

}  // namespace game
