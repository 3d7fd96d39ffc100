/*
 * Starts the game and keeps the state shared by all of it: the registry of managers, the pause and
 * hold flags and the second tick. Awake registers the managers and then installs them; Start asks
 * for the terms or offers an interrupted run, and both ways lead to Restart, which loads the hub
 * scene and its menu, or to the restored run. This state sits in one static RootState, reached
 * through State(), so the static methods work without a Game pointer. With the launch options for
 * a new or resumed run, a routine presses the buttons that a player would.
 */
#include "game/core/game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "engine/platform/device.h"
#include "engine/reflect/hasher.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_input.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/social_links.h"
#include "game/core/core_manager.h"
#include "game/core/events/core_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/core/launch_options.h"
#include "game/persistence/profile_manager.h"
#include "game/persistence/session_manager.h"
#include "game/player/player_manager.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/main_menu_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/quest_manager.h"
#include "game/run/run_start.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

// The manager is held by a reference that can turn up empty later, so its users test what Get
// returns.
struct Registration {
    std::type_index type;
    engine::Ref<Manager> manager;
};

// Everything static the root keeps; reset as a whole when the root goes.
struct RootState {
    Game* root = nullptr;
    std::vector<Registration> registry;  // in install order
    bool paused = false;
    bool held = false;  // by a loading screen; presentation, so not hashed
    // Set once the whole install loop is through, not per manager.
    bool installed = false;
    int tickSteps = 0;  // fixed steps since the last tick
    // Only numbers the log lines; the simulation does not depend on it.
    int ticks = 0;
};

RootState& State() {
    static RootState state;
    return state;
}

}  // namespace

// Matches the exact class a manager was created as: asking for a base class of a registered
// manager finds nothing and gives null.
Manager* Game::Find(const std::type_info& type) {
    for (const Registration& r : State().registry)
        if (r.type == type) return r.manager.Get();
    return nullptr;
}

// Defined here: the headers of these two managers do not define them.
CoreManager* Game::Core() {
    return Get<CoreManager>();
}
ProfileManager* Game::Profile() {
    return Get<ProfileManager>();
}

// Speaks of Pause and Unpause only. While a loading screen holds the simulation, time stands still
// but this can still be false.
bool Game::Paused() {
    return State().paused;
}
bool Game::Installed() {
    return State().installed;
}

namespace {
// Pause and hold share the one time scale, so it is worked out from both flags each time. If the
// game is paused and held and the hold ends, paused alone still gives 0; time runs at 1 only when
// both are off.
void ApplyTimeScale(const RootState& s) {
    engine::Time::SetTimeScale(s.paused || s.held ? 0.0f : 1.0f);
}
}  // namespace

// A second call does nothing, so calls do not nest: one Unpause ends any number of Pauses. Flag
// and time scale are set before the event, so listeners already see the paused state.
void Game::Pause() {
    RootState& s = State();
    if (s.paused) return;
    s.paused = true;
    ApplyTimeScale(s);
    GameEvents::Raise(GamePauseEvent(true));
}

void Game::Unpause() {
    RootState& s = State();
    if (!s.paused) return;
    s.paused = false;
    ApplyTimeScale(s);
    GameEvents::Raise(GamePauseEvent(false));
}

// Raises no event, unlike a pause: listeners of GamePauseEvent do not hear of loading screens.
void Game::HoldSimulation(bool hold) {
    RootState& s = State();
    if (s.held == hold) return;
    s.held = hold;
    ApplyTimeScale(s);
}

bool Game::SimulationHeld() {
    return State().held;
}

// Registration is complete before the first Install runs, so a manager can look up any other
// registered one while installing, though one later in the list is not installed yet.
void Game::Awake() {
    RootState& s = State();
    if (s.root) throw std::logic_error("Only one Game root may exist");
    s.root = this;
    engine::World::Current().KeepAcrossScenes(&Owner());
    engine::Time::SetTargetFrameRate(60);
    Register();
    Install();
}

// Fills a local list and moves it into the shared state only at the end, so an exception for a
// duplicate leaves the registry as it was. Missing entries are logged and skipped; the rest keep
// their order, which is also the install order.
void Game::Register() {
    // All or nothing: a refused list leaves no manager reachable.
    std::vector<Registration> registry;
    for (const engine::Ref<Manager>& ref : _managers) {
        Manager* manager = ref.Get();
        if (!manager) {
            engine::LogError("[Game] A manager of the list is missing; it is left out");
            continue;
        }
        // Taken from the object, not the pointer, so two managers clash only if their concrete
        // classes are the same.
        std::type_index type(typeid(*manager));
        for (const Registration& r : registry)
            if (r.type == type)
                throw std::logic_error("Multiple Managers of same type not allowed!");
        registry.push_back({type, manager});
    }
    State().registry = std::move(registry);
}

void Game::Install() {
    RootState& s = State();
    for (size_t i = 0; i < s.registry.size(); ++i) {
        Manager* manager = s.registry[i].manager.Get();
        if (!manager) continue;
        manager->Install();
        engine::LogInfo("[Game] {} installed", manager->TypeName());
    }
    // Set before the event is raised, so listeners that ask Installed() get true.
    s.installed = true;
    engine::LogInfo("[Game] GameInstalledEvent raised");
    GameEvents::Raise(GameInstalledEvent());
}

// Without accepted terms, services wait for the answer in ShowTerms; otherwise they start at once
// and an interrupted run may be offered. The offered flag stays false on the terms path, so a
// resume launch ends there with an exit code.
void Game::Start() {
    ProfileManager* profile = Profile();
    if (!profile) {
        engine::LogWarning("[Game] No ProfileManager: the start-up dialogues are skipped");
        return;
    }
    bool offered = false;
    if (!profile->TermsAndConditions()) {
        engine::LogInfo("[Game] The terms and conditions are not accepted yet");
        ShowTerms();
    } else {
        StartServices();
        offered = ResumeCheck([] { Restart(); });
    }
    if (LaunchOptions::Resume && !offered) {
        const SessionManager* session = Session();
        const std::string why = !profile->TermsAndConditions()
                                    ? "the terms are yet to be accepted, and no run is offered "
                                      "on their first acceptance"
                                : session ? session->NoRunReason()
                                          : "there is no SessionManager";
        std::printf("--resume: no interrupted run to go on with: %s\n", why.c_str());
        std::fflush(stdout);
        engine::Application::RequestExit(engine::kExitBadArguments);
        return;
    }
    // After the dialogues, which pause the game: the first wait must know of the pause.
    if (LaunchOptions::NewRun || LaunchOptions::Resume) StartRoutine(PressPlay());
}

// Returns true only when the offer is on screen. On every false return the continuation has
// already been called, so the caller must not run it again. After a true return the buttons
// decide: cancel leads to the continuation, while continue restores the run and never calls it.
bool Game::ResumeCheck(std::function<void()> continuation) {
    SessionManager* session = Session();
    if (!session || !session->InterruptedSession()) {
        continuation();
        return false;
    }
    if (session->Restored() >= SessionManager::DROPPED_AFTER_RESTORES) {
        engine::LogInfo(
            "[Game] The interrupted run was stopped again before its next stage: it "
            "is dropped");
        // Deleted before going on, so the same run does not come up again at the next start.
        session->Delete();
        continuation();
        return false;
    }
    UIManager* ui = UI();
    if (!ui) {
        engine::LogWarning("[Game] No UIManager: the interrupted run cannot be offered");
        continuation();
        return false;
    }
    DialogueButton resume{{ButtonAction::Pressed([] {
                              engine::LogInfo("[Game] The interrupted run goes on");
                              if (SessionManager* s = Session()) s->Restore();
                          })},
                          "@CONTINUE",
                          DialogueButtonStyle::Green};
    // The file stays: the next run's first checkpoint writes over it.
    DialogueButton cancel{{ButtonAction::Pressed([continuation] {
                              engine::LogInfo("[Game] The interrupted run is turned down");
                              // The continuation is handed to the transition; without a
                              // StageManager it runs directly, so the menu is still reached.
                              if (StageManager* stage = Stage())
                                  stage->Transition(TransitionDirection::In, continuation);
                              else
                                  continuation();
                          })},
                          "@CANCEL",
                          DialogueButtonStyle::Orange};
    // PressPlay knows this dialogue by its title and its buttons by position, 0 for continue and 1
    // for cancel. Changing either here means changing it there.
    DialogueArgs args(RESUME_TITLE, "@LAST_SESSION_WAS_INTERRUPTED", {resume, cancel}, Player());
    args.Closable = false;
    if (!ui->OpenWindow<DialogueWindow>(args)) {
        engine::LogWarning("[Game] The interrupted run cannot be offered: no dialogue opens");
        continuation();
        return false;
    }
    engine::LogInfo("[Game] The interrupted run is offered");
    return true;
}

void Game::ShowTerms() {
    UIManager* ui = UI();
    if (!ui) {
        engine::LogWarning("[Game] No UIManager: the terms cannot be shown");
        return;
    }
    // Acceptance is stored first, then the services start, then the hub loads. It goes to Restart
    // and not to ResumeCheck, so no interrupted run is offered on this path.
    DialogueButton accept{{ButtonAction::Pressed([this] {
                              if (ProfileManager* profile = Profile())
                                  profile->SetTermsAndConditions(true);
                              engine::LogInfo("[Game] The terms and conditions are accepted");
                              StartServices();
                              if (StageManager* stage = Stage())
                                  stage->Transition(TransitionDirection::In, [] { Restart(); });
                              else
                                  Restart();
                          })},
                          "@I_ACCEPT",
                          DialogueButtonStyle::Green};
    DialogueArgs args("@TERMS_AND_CONDITIONS_TITLE", "@TERMS_AND_CONDITIONS_DESC", {accept},
                      Player());
    args.Closable = false;
    ui->OpenWindow<DialogueWindow>(args);
}

// Brings the game back to the hub from any state. Windows and player go before the scene load is
// requested, and the menu opens in the load's callback, once the hub is there. Being static, it
// can be called from button actions without a root.
void Game::Restart() {
    if (UIManager* ui = UI()) ui->CloseAll();
    if (PlayerManager* player = Player()) player->Unload();
    // Sent after CloseAll, because with no window shown the gestures would otherwise be free to
    // come on.
    GameEvents::Raise(TouchGesturesEvent(false));
    StageManager* stage = Stage();
    if (!stage) {
        engine::LogError("[Game] No StageManager: the hub scene {} cannot be loaded", HUB_SCENE);
        return;
    }
    // A practice launch goes to its own start and skips the hub and the menu.
    if (!LaunchOptions::Practice.empty()) {
        StartPractice(LaunchOptions::Practice);
        return;
    }
    const bool loading = stage->LoadScene(HUB_SCENE, true, {}, [] {
        engine::LogInfo("[Game] {} loaded", HUB_SCENE);
        if (UIManager* ui = UI())
            if (ui->OpenWindow<MainMenuWindow>()) engine::LogInfo("[Game] Main menu shown");
    });
    if (!loading)
        engine::LogError(
            "[Game] The hub scene {} cannot be loaded now: a scene is loading or it "
            "is not in the content",
            HUB_SCENE);
}

// At a time scale of 0 no fixed steps come, so waiting for one during a pause or a hold would
// never end; frames still do.
engine::Routine Game::NextInputPass() {
    // The interface takes fingers on fixed steps, or by frames while the game is paused.
    if (engine::Time::TimeScale() > 0)
        co_await engine::NextFixedStep{};
    else
        co_await engine::NextFrame{};
}

// Each round waits, finds what is on screen, picks one point, presses, lifts and checks the
// result. The routine ends when a load is under way, when a resumed run has left the offer behind,
// when the difficulty is locked or when there is no UIManager.
engine::Routine Game::PressPlay() {
    // A finger of the scripted source presses and lifts over the terms' answer, then over what
    // the menu's guide asks for (the focused element; anywhere for a tap), then over play,
    // through the same input path as a touch screen's, so that the run starts on the same step
    // at any frame rate. A press that does not reach the button (a fading loading screen over
    // it) is tried again.
    constexpr int kFinger = 9;
    auto& fingers = engine::World::Current()
                        .EnsureSystem<engine::InputSystem>()
                        .EnsureSource<engine::ScriptedTouchSource>();
    while (true) {
        co_await NextInputPass();
        // Looked up anew in each round, since windows and managers can change while the routine
        // waits.
        UIManager* ui = UI();
        if (!ui) co_return;
        const ProfileManager* profile = Profile();
        const QuestManager* quests = Quest();
        const engine::SceneObject* target = nullptr;
        std::optional<engine::Vec2> at;
        DialogueWindow* dialogue = ui->Find<DialogueWindow>();
        MainMenuWindow* menu = ui->Find<MainMenuWindow>();
        const bool shown = dialogue && dialogue->Active() && dialogue->Args();
        const bool terms = shown && profile && !profile->TermsAndConditions();
        const bool offer = shown && dialogue->Args()->Title == RESUME_TITLE;
        // Terms and offer come before the guide: while one of them is shown, a running sequence is
        // ignored.
        const bool guided = !terms && !offer && quests && quests->CurrentSequence();
        // The terms' one answer; continue (the first) or cancel (the second) of the offer.
        const size_t answer = offer && !LaunchOptions::Resume ? 1 : 0;
        if (terms || offer) {
            const auto& views = dialogue->Views();
            if (answer < views.size() && views[answer] &&
                views[answer]->Owner().ActiveInHierarchy())
                target = &views[answer]->Owner();
        } else if (LaunchOptions::Resume) {
            // Continue was pressed: the run loads, and the built-in player takes it from there.
            co_return;
        } else if (guided) {
            // A tap step takes the middle of the screen, so 1920 by 1080 gives (960, 540). Other
            // steps use the focused element; without one there is no point and the round is
            // repeated.
            const QuestSequenceStep* step = quests->CurrentStep();
            if (step && step->Type == QuestStepType::WaitTap)
                at = engine::Vec2(engine::Screen::Width() / 2, engine::Screen::Height() / 2);
            else if (const engine::UIRect* focus = ui->FocusTarget())
                target = &focus->Owner();
        } else if (UniversalButton* play = menu && menu->Active() ? menu->PlayButton() : nullptr;
                   play && play->Owner().ActiveInHierarchy()) {
            target = &play->Owner();
        }
        if (target) at = engine::UIPointer::CenterOf(*target);
        // Nothing to press yet, perhaps because the menu is still loading. The wait at the top of
        // the loop keeps this from spinning.
        if (!at) continue;
        // Checked only when play is the target, just before the press. A locked difficulty ends
        // the program with a message instead of leaving the routine pressing in vain.
        if (!terms && !offer && !guided)
            if (const std::string locked = LockedDifficultyProblem(); !locked.empty()) {
                engine::LogError("[Game] {}", locked);
                std::fprintf(stderr, "%s\n", locked.c_str());
                engine::Application::RequestExit(engine::kExitBadArguments);
                co_return;
            }
        fingers.Press(kFinger, *at);
        // Press and release fall into different input passes, so the interface sees the finger
        // down before it sees it lift.
        co_await NextInputPass();
        fingers.Release(kFinger);
        co_await NextInputPass();
        // These presses do not start a run by themselves, so there is no load to look for.
        if (terms || guided) continue;
        const StageManager* stage = Stage();
        // A load running or pending is the sign that the press was taken; without it the next
        // round tries again.
        const bool loads = stage && (stage->Loading() || stage->LoadPending());
        if (offer) {
            if (LaunchOptions::Resume && loads) {
                engine::LogInfo("[Game] --resume: continue pressed");
                co_return;
            }
            // After a cancel the following rounds find the menu and go on to play.
            continue;
        }
        if (loads) {
            engine::LogInfo("[Game] --new-run: play pressed");
            co_return;
        }
    }
}

// Called only once the terms are accepted: from Start when they already were, or from the accept
// button.
void Game::StartServices() {
    GameAnalytics::Init();
    if (!LaunchOptions::Offline) SocialLinks::Init();
    ProfileManager* profile = Profile();
    if (profile->FirstLaunch())
        GameEvents::Raise(InstallSourceEvent(engine::Device::InstallerName()));
}

// Counts whole steps instead of adding up time, so no rounding error builds up. With a tick of 1 s
// and steps of 0.02 s, lround gives 50: 49 calls return early and the 50th raises the event and
// starts again from 0. The lower bound of 1 covers steps longer than the tick.
void Game::FixedUpdate() {
    RootState& s = State();
    if (s.root != this) return;
    const long steps = std::max(1L, std::lround(GAME_TICK / engine::Time::FixedDeltaTime()));
    if (++s.tickSteps < steps) return;
    s.tickSteps = 0;
    engine::LogInfo("[Game] Second tick {}", ++s.ticks);
    GameEvents::Raise(SecondTickEvent());
}

void Game::Update() {
    // Real time, so play time counts the pauses too.
    if (ProfileManager* profile = Profile())
        profile->SetTotalGameTime(profile->TotalGameTime() + engine::Time::UnscaledDeltaTime());
}

// Order and widths are part of the hash, so two runs compare equal only if both write the same
// sequence. The log's tick counter is left out.
void Game::HashState(engine::Hasher& h) const {
    const RootState& s = State();
    if (s.root != this) return;
    h.Value(static_cast<uint8_t>(s.paused));
    h.Value(static_cast<uint8_t>(s.installed));
    h.Value(static_cast<int32_t>(s.tickSteps));
    h.Value(static_cast<uint64_t>(s.registry.size()));
    for (const Registration& r : s.registry) h.RefTarget(r.manager.Get());
}

void Game::OnApplicationFocus(bool focused) {
    GameEvents::Raise(ApplicationFocusEvent(focused));
}

void Game::OnDestroy() {
    RootState& s = State();
    // A second root refused by Awake must not wipe the state of the one in charge.
    if (s.root != this) return;
    // The time scale belongs to the engine and outlives the root, so it is put back while the
    // flags can still be read; the next line clears them. No pause event is raised.
    if (s.paused || s.held) engine::Time::SetTimeScale(1);
    s = RootState();
}

}  // namespace game
