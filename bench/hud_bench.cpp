// The run's presentation: a player's hit thrown as a number (goal: at most 2 us), a frame with 40
// numbers in flight and the HUD's fixed step (at most 30 us), and the information window opened
// on a hero with two weapons, ten talents and twenty glyphs (at most 2 ms). All in the shipped
// game, booted headless into a run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"
#include "engine/reflect/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/pointer_input.h"
#include "game/combat/character.h"
#include "game/core/core_manager.h"
#include "game/core/events/combat_events.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/glyphs_table.h"
#include "game/persistence/save_storage.h"
#include "game/player/player_manager.h"
#include "game/presentation/floating_text_manager.h"
#include "game/presentation/hud_controller.h"
#include "game/presentation/info_window.h"
#include "game/presentation/main_menu_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/character_talent.h"
#include "game/progression/glyph.h"
#include "game/run/stage_manager.h"

namespace {

const std::string kContent = std::string(VG_SOURCE_DIR) + "/content";

// mkdtemp overwrites the six X's in place, hence the mutable string. An empty path means that no
// directory could be made.
std::filesystem::path TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vg-hud-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

// The shipped game, headless, in the first stage of a run.
struct Run {
    // Declared before the storage, because members are initialised in this order and the storage
    // is built from this path.
    std::filesystem::path dir = TempDir();
    engine::Storage storage{dir};
    std::unique_ptr<engine::World> world;
    // Stays null when the boot scene or the menu never comes up, which the benchmarks check before
    // they measure.
    game::Character* hero = nullptr;

    // Boots the game as a player would: load the boot scene, wait for the main menu, tap its play
    // button, then step until the stage can be played. The save with the accepted terms is
    // written, and its storage installed, before the scene that may read it is loaded.
    Run() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        storage.Write("Player.save", R"({"TermsAndConditions": true})");
        game::SaveStorage::Set(&storage);
        world = std::make_unique<engine::World>();
        engine::Content::Current().Load(kContent);
        if (!engine::SceneManager::Current().LoadScene("S_Boot")) return;
        // Looked up afresh at each call, as the UI and the menu appear only after some frames. The
        // result is null until the menu exists and is active.
        auto menu = [] {
            game::UIManager* ui = game::Game::UI();
            game::MainMenuWindow* m = ui ? ui->Find<game::MainMenuWindow>() : nullptr;
            return m && m->Active() ? m : nullptr;
        };
        // Steps one frame at a time and stops as soon as the menu is up, with 600 frames as the
        // limit so that a failed boot can't hang the benchmark.
        for (int i = 0; i < 600 && !menu(); ++i) world->StepFrames(1);
        if (!menu()) return;
        engine::UIPointer::Tap(menu()->PlayButton()->Owner());
        // The hero is read again on each pass. The wait ends only when the hero and the stage
        // exist, no load is running or pending, and the simulation isn't held.
        for (int i = 0; i < 1200; ++i) {
            const game::StageManager* stage = game::Game::Stage();
            hero = game::Game::Player()->Character();
            if (hero && stage && !stage->Loading() && !stage->LoadPending() &&
                !game::Game::SimulationHeld())
                break;
            world->StepFrames(1);
        }
        world->StepFrames(10);
    }
    // The world goes first, while the storage is still installed. The global pointer is cleared
    // next, because the storage member dies right after this body, and the directory is removed
    // last.
    ~Run() {
        world.reset();
        game::SaveStorage::Set(nullptr);
        std::filesystem::remove_all(dir);
    }
    static game::FloatingTextManager* Numbers() {
        return game::Game::Get<game::FloatingTextManager>();
    }
    // Deactivates the texts of both pools, which makes them free to be thrown again. Empty pool
    // slots are skipped.
    static void Land(game::FloatingTextManager& numbers) {
        for (const auto* pool : {&numbers.DamagePool(), &numbers.HeadshotPool()})
            for (const auto& text : *pool)
                if (text) text->Owner().SetActive(false);
    }
};

// Times a single throw, with one prepared event reused so that building it costs nothing inside
// the loop.
void PlayerHitShownAsANumber(benchmark::State& state) {
    engine::Logger::SetMinimum(engine::Severity::Error);
    Run run;
    game::FloatingTextManager* numbers = Run::Numbers();
    if (!run.hero || !numbers) {
        state.SkipWithError("no run");
        return;
    }
    const game::CharacterDamagedEvent hit(nullptr, run.hero, 1234.5f, game::DamageType::Base,
                                          engine::Vec3(0, 1, 5), 1, false);
    int thrown = 0;
    for (auto _ : state) {
        numbers->ThrowDamageText(hit);
        // Landing after throws 20, 40, 60 and so on keeps at most twenty texts of this loop in
        // flight, so the pool doesn't grow with the number of iterations.
        if (++thrown % 20 == 0) {
            // Every text in flight: back to the pool, off the clock.
            state.PauseTiming();
            Run::Land(*numbers);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(PlayerHitShownAsANumber)->Unit(benchmark::kMicrosecond);

// Throws forty numbers once, then times one fixed step and one update of each, followed by the
// HUD's fixed step. The rethrow that keeps a text young is inside the timing too.
void FrameWithFortyNumbersAndTheHudStep(benchmark::State& state) {
    engine::Logger::SetMinimum(engine::Severity::Error);
    Run run;
    game::FloatingTextManager* numbers = Run::Numbers();
    game::UIManager* ui = game::Game::UI();
    game::HUDController* hud =
        ui && ui->HUDObject() ? ui->HUDObject()->GetComponent<game::HUDController>() : nullptr;
    if (!run.hero || !numbers || !hud) {
        state.SkipWithError("no run");
        return;
    }
    // Spreads the numbers over a grid eight wide and five deep, with varied amounts and flags. For
    // i = 13 the amount is 23, the position (5, 1, 6), the next argument 1 and the last flag
    // false.
    for (int i = 0; i < 40; ++i)
        numbers->ThrowDamageText(game::CharacterDamagedEvent(
            nullptr, run.hero, 10.0f + float(i), game::DamageType::Base,
            engine::Vec3(float(i % 8), 1, 5 + float(i / 8)), i % 3, i % 2 == 0));
    // Gathers the active texts of both pools up front, so that the timed loop doesn't walk over
    // idle pool entries.
    std::vector<game::AnimatedText*> flying;
    for (const auto* pool : {&numbers->DamagePool(), &numbers->HeadshotPool()})
        for (const auto& text : *pool)
            if (text && text->Owner().ActiveSelf()) flying.push_back(text.Get());
    // The fixed seed gives every run the same sequence of random throws.
    std::mt19937_64 random(7);
    for (auto _ : state) {
        for (game::AnimatedText* text : flying) {
            // Kept young, so that each step animates and none lands.
            text->Throw("12", engine::Vec3(0, 1, 5), {1, 1, 1, 1}, random);
            text->FixedUpdate();
            text->Update();
        }
        hud->FixedUpdate();
    }
    // Reports how many texts were really animated. The time stands for forty numbers only when
    // this reads 40.
    state.counters["numbers"] = double(flying.size());
}
BENCHMARK(FrameWithFortyNumbersAndTheHudStep)->Unit(benchmark::kMicrosecond);

// Prepares the hero once, then times only the opening of the window. Closing it and the frame that
// follows run with the clock paused.
void InformationWindowOpened(benchmark::State& state) {
    engine::Logger::SetMinimum(engine::Severity::Error);
    Run run;
    game::UIManager* ui = game::Game::UI();
    const game::CoreManager* core = game::Game::Core();
    const auto* glyphs = core ? core->Get<game::GlyphsTable>() : nullptr;
    if (!run.hero || !ui || !glyphs || glyphs->Glyphs.empty()) {
        state.SkipWithError("no run");
        return;
    }
    std::vector<game::TalentWrapper> learned;
    for (int i = 0; i < 10; ++i) {
        auto talent = std::make_unique<game::CharacterTalent>();
        talent->Name.Key = "@TALENT_" + std::to_string(i);
        talent->ShowInInfo = true;
        // Content takes over the talent through the moved pointer, and the wrapper gets the
        // pointer that Add returns. The index in the name keeps the ten entries apart.
        learned.emplace_back(
            static_cast<game::Talent*>(engine::Content::Current().Add(
                "T_Bench" + std::to_string(i), "CharacterTalent", std::move(talent))),
            true, 0);
    }
    run.hero->SetTalents(learned);
    // Counts the glyphs the hero really wears, not the attempts, and gives up after 40 tries in
    // case Equip doesn't add one.
    for (int i = 0; run.hero->Glyphs().size() < 20 && i < 40; ++i) {
        // The modulo goes round the table when it holds fewer glyphs than are needed: with 7
        // entries, i = 9 takes entry 2.
        const game::Glyph* original = glyphs->Glyphs[size_t(i) % glyphs->Glyphs.size()].Get();
        // Each glyph worn is its own copy, so one table entry can be equipped several times and
        // the original stays as it is.
        engine::SceneObject* copy = engine::Instantiate(original->Owner());
        copy->SetActive(true);
        run.hero->Equip(copy->GetComponent<game::Glyph>());
    }
    game::InfoWindow* info = ui->Find<game::InfoWindow>();
    const game::InfoWindowArgs args(game::Game::Player());
    size_t views = 0;
    for (auto _ : state) {
        info->Open(args);
        views = info->Views().size();
        state.PauseTiming();
        info->CloseImmediate();
        run.world->StepFrames(1);  // the views of this opening go at the end of the step
        state.ResumeTiming();
    }
    // These counters show what the window had to present, so that a time can be judged against the
    // weapons and views behind it.
    state.counters["weapons"] = double(run.hero->Weapons().size());
    state.counters["views"] = double(views);
}
BENCHMARK(InformationWindowOpened)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
