/*
 * Settles which difficulty and character a run is played with and starts practice in a scene.
 * Command line options come first, then the profile's choice. The functions ending in Problem
 * return a message, or an empty string when there is nothing to report; those for unknown names
 * read the loaded content directly and need no installed managers, while LockedDifficultyProblem
 * asks the quest manager. The checks share their name matching with the functions that make the
 * choice, so both accept the same spellings.
 */
#include "game/run/run_start.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/assets/content.h"
#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "game/core/core_manager.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/core/launch_options.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/persistence/profile_manager.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/quest_manager.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

std::string Lower(std::string s) {
    // The unsigned char matters: std::tolower is undefined for a negative value, which a plain
    // char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// "Difficulty2Hard", "@DIFFICULTY_HARD" and "hard" all name the same one.
bool Named(const Difficulty& difficulty, const std::string& wanted) {
    const std::string name = Lower(wanted);
    std::string key = Lower(difficulty.Name);
    if (Lower(static_cast<const engine::Object&>(difficulty).Name()) == name || key == name)
        return true;
    // Written in lower case because key has been lowered already. Cutting these 12 characters
    // turns '@difficulty_hard' into 'hard'; a key without the prefix stays whole.
    constexpr std::string_view kPrefix = "@difficulty_";
    if (key.starts_with(kPrefix)) key = key.substr(kPrefix.size());
    return key == name;
}

}  // namespace

Difficulty* NewRunDifficulty() {
    const CoreManager* core = Game::Core();
    const DifficultiesTable* table = core ? core->Get<DifficultiesTable>() : nullptr;
    if (!table || table->Difficulties.empty()) {
        engine::LogError("[RunStart] There are no difficulties");
        return nullptr;
    }
    // A name that matches nothing ends in null and does not fall back to the profile, so a
    // mistyped option cannot start a run on another difficulty. A match is taken even if it is not
    // enabled.
    if (!LaunchOptions::Difficulty.empty()) {
        for (const engine::Ref<Difficulty>& d : table->Difficulties)
            if (d && Named(*d, LaunchOptions::Difficulty)) return d.Get();
        engine::LogError("[RunStart] There is no difficulty {}",
                         engine::Excerpt(LaunchOptions::Difficulty));
        return nullptr;
    }
    // Takes the first enabled one in table order, so the table has to list the easiest first. With
    // none enabled the profile decides.
    if (LaunchOptions::NewRun)
        for (const engine::Ref<Difficulty>& d : table->Difficulties)
            if (d && d->Enabled) return d.Get();
    const ProfileManager* profile = Game::Profile();
    return table->GetByIndex(profile ? profile->DifficultyIndex() : 0);
}

std::string LaunchDifficultyProblem() {
    if (LaunchOptions::Difficulty.empty()) return {};
    const auto* table = dynamic_cast<const DifficultiesTable*>(
        engine::Content::Current().FindByClass("DifficultiesTable"));
    if (!table) return {};  // the content's own problem, reported as such
    std::string known;
    for (const engine::Ref<Difficulty>& d : table->Difficulties) {
        if (!d) continue;
        if (Named(*d, LaunchOptions::Difficulty)) return {};
        // The separator goes in front of all but the first name, giving 'A, B' with no trailing
        // comma.
        known += (known.empty() ? "" : ", ") + static_cast<const engine::Object&>(*d).Name();
    }
    return fmt::format("--difficulty: there is no difficulty '{}' (there are: {})",
                       engine::Excerpt(LaunchOptions::Difficulty), known);
}

std::string LockedDifficultyProblem() {
    if (LaunchOptions::Difficulty.empty()) return {};
    const Difficulty* difficulty = NewRunDifficulty();
    // Null means there is no difficulty to be locked; an unknown name is LaunchDifficultyProblem's
    // to report.
    if (!difficulty || QuestManager::RequirementsMet(difficulty->RequiredQuests, false)) return {};
    std::string quests;
    // Lists only the quests still to be done, not the whole requirement.
    for (const engine::Ref<Quest>& quest : difficulty->RequiredQuests)
        if (quest && !Game::Quest()->IsCompleted(quest.Get()))
            quests += (quests.empty() ? "" : ", ") + Translate(quest->Name.Key);
    return fmt::format("--difficulty: {} is locked until these quests are complete: {}",
                       Translate(difficulty->Name), quests);
}

namespace {

bool Named(const PlayableCharacter& row, const std::string& wanted) {
    const std::string name = Lower(wanted);
    // Either the row's name or its character's name will do, in upper or lower case.
    return Lower(row.Name) == name || (row.Character && Lower(row.Character->Name) == name);
}

}  // namespace

const PlayableCharacter* LaunchCharacter(const PlayableCharacterTable& table) {
    if (LaunchOptions::Character.empty()) return nullptr;
    // The first match wins, and the result points into the table, so it must not outlive it.
    for (const PlayableCharacter& row : table.PlayableCharacters)
        if (Named(row, LaunchOptions::Character)) return &row;
    return nullptr;
}

std::string LaunchCharacterProblem() {
    if (LaunchOptions::Character.empty()) return {};
    const auto* table = dynamic_cast<const PlayableCharacterTable*>(
        engine::Content::Current().FindByClass("PlayableCharacterTable"));
    if (!table) return {};  // the content's own problem, reported as such
    if (LaunchCharacter(*table)) return {};
    std::string known;
    for (const PlayableCharacter& row : table->PlayableCharacters)
        known += (known.empty() ? "" : ", ") + row.Name;
    return fmt::format("--character: there is no playable character '{}' (there are: {})",
                       engine::Excerpt(LaunchOptions::Character), known);
}

std::string LaunchPracticeProblem() {
    if (LaunchOptions::Practice.empty()) return {};
    if (!engine::Content::Current().ScenePath(LaunchOptions::Practice).empty()) return {};
    return fmt::format("--practice: there is no scene named '{}'",
                       engine::Excerpt(LaunchOptions::Practice));
}

// The word in what only fills the log messages, such as 'practice'.
const PlayableCharacter* NewRunCharacter(const char* what) {
    const CoreManager* core = Game::Core();
    const PlayableCharacterTable* characters = core ? core->Get<PlayableCharacterTable>() : nullptr;
    if (!Game::Stage() || !characters || characters->PlayableCharacters.empty()) {
        engine::LogError(
            "[RunStart] No {} starts: the stages or the playable characters are missing", what);
        return nullptr;
    }
    ProfileManager* profile = Game::Profile();
    if (const PlayableCharacter* named = LaunchCharacter(*characters)) {
        // Checked before the profile is touched, so a locked character never becomes its choice
        // here.
        if (!QuestManager::RequirementsMet(named->RequiredQuests, false)) {
            engine::LogError("[RunStart] No {} starts: --character {} is locked", what,
                             named->Name);
            // Nothing else would start one for a run asked for on the command line.
            if (LaunchOptions::NewRun) engine::Application::RequestExit(engine::kExitBadArguments);
            return nullptr;
        }
        // The run is that character's as if it had been picked in the menu.
        if (profile) profile->SetPlayableCharacter(*named);
        return named;
    }
    // The list is known to hold a row by now, as an empty one was turned away above.
    return &characters->GetByIndex(profile ? profile->PlayableCharacterIndex() : 0);
}

bool StartPractice(const std::string& sceneName) {
    const PlayableCharacter* row = NewRunCharacter("practice");
    engine::Ref<Character> hero = row ? row->Character.Get() : nullptr;
    if (!hero) return false;
    GameEvents::Raise(TouchGesturesEvent(true));
    // The callback holds its own reference to the hero and looks the managers up when it runs,
    // since that is only once the scene is in. Windows are closed before the character is loaded.
    const bool started = Game::Stage()->LoadScene(sceneName, false, {}, [hero] {
        if (UIManager* ui = Game::UI()) ui->CloseAll();
        if (PlayerManager* player = Game::Player()) player->Load(hero.Get());
    });
    if (!started) {
        engine::LogError("[RunStart] No practice starts: the scene {} cannot be loaded", sceneName);
        return false;
    }
    engine::LogInfo("[RunStart] Practice in {}", sceneName);
    return true;
}

}  // namespace game
