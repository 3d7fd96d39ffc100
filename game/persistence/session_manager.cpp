/*
 * Keeps one checkpoint record in memory and mirrors it to a single file. Install loads the file
 * and subscribes to stage and run events; arriving at a stage other than the recorded one refills
 * the record from the live player and saves it. New fills a fresh record, while Restore replays
 * the loaded one: it starts the stage load, whose callback loads the player and applies the record
 * over it. Failures on the restore path meet in Abandon, which deletes the file, clears the record
 * and schedules a restart. The end of a run deletes the file but leaves the record.
 */
#include "game/persistence/session_manager.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/reflect/json_text.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/core_manager.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/core/launch_options.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/glyphs_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/talents_table.h"
#include "game/core/tables/weapons_table.h"
#include "game/loot/loot_manager.h"
#include "game/persistence/save_storage.h"
#include "game/persistence/session_file.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/character_talents.h"
#include "game/progression/glyph.h"
#include "game/progression/quest_manager.h"
#include "game/run/run_start.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

// Null while there is no core manager, so callers test the result before using the table.
template <class T>
const T* Table() {
    const CoreManager* core = Game::Core();
    return core ? core->Get<T>() : nullptr;
}

// The character template of a table row; null without one.
Character* CharacterOf(int index) {
    // The row is used without a check, so an empty table has to be turned away first.
    const PlayableCharacterTable* characters = Table<PlayableCharacterTable>();
    if (!characters || characters->PlayableCharacters.empty()) return nullptr;
    return characters->GetByIndex(index).Character.Get();
}

// The item of that name the character's template starts with. A starting weapon may share its
// name with a table's weapon of other numbers: the one the run began with is the one it carried.
template <class T>
const T* OwnItem(const Character* hero, const std::string& name) {
    if (!hero) return nullptr;
    std::vector<T*> items;
    hero->Owner().GetComponentsInChildren(items, true);
    // The first match in gathering order wins when two items share the name.
    for (const T* item : items)
        if (item->Name == name) return item;
    return nullptr;
}

}  // namespace

// Load comes before the subscriptions, so a checkpoint from the file is already in memory when the
// first stage event is handled.
void SessionManager::Install() {
    Load();
    GameEvents::Subscribe<StageLoadedEvent>(this, &SessionManager::OnStageLoaded);
    GameEvents::Subscribe<LastStageCompletedEvent>(this, &SessionManager::OnLastStageCompleted);
    GameEvents::Subscribe<PlayerDefeatedEvent>(this, &SessionManager::OnPlayerDefeated);
}

// --- The file.

void SessionManager::Load() {
    const engine::Storage& storage = SaveStorage::Get();
    engine::Storage::Reading file = storage.ReadFile(SESSION_SAVE_FILE, engine::kJsonMaxBytes);
    using Status = engine::Storage::Reading::Status;
    // No file is the ordinary case of no interrupted run, so _unreadable stays empty and nothing
    // is logged.
    if (file.status == Status::Missing) return;
    // The file stays where it is here; the error is remembered for NoRunReason.
    if (file.status == Status::Unreadable) {
        _unreadable = file.error;
        engine::LogError("[SessionManager] {} cannot be read ({}): no interrupted run is offered",
                         SESSION_SAVE_FILE, file.error);
        return;
    }
    // A status other than Read skips the parsing and keeps the storage's error as the reason; the
    // file is then set aside like a malformed one.
    std::string failure = file.error;
    if (file.status == Status::Read) {
        // An empty file counts as no run: it is neither logged nor kept aside.
        if (file.text.empty()) return;
        SessionFile::Reading reading = SessionFile::Read(file.text, SESSION_SAVE_FILE);
        if (reading.Session) {
            for (const engine::LoadError& error : reading.Errors.All())
                engine::LogWarning("[SessionManager] {}", error.Describe());
            _session = std::move(*reading.Session);
            // A negative count from the file is raised to 0 before this start is added: -5 becomes
            // 1. A stored 1 becomes 2, which NoRunReason reports as dropped.
            _session->Restored = std::max(_session->Restored, 0);
            // Saturates: a count that wrapped round would offer a dropped run again.
            if (_session->Restored < std::numeric_limits<int>::max()) ++_session->Restored;
            _interruptedSession = true;
            engine::LogInfo("[SessionManager] An interrupted run was found at stage {} (start {})",
                            _session->StageIndex, _session->Restored);
            // If this write fails, Save logs it, and the record in memory keeps its raised count
            // all the same.
            Save();
            return;
        }
        failure = reading.Failure;
    }
    // No checkpoint in it: kept for whoever wants to look, and no run to offer.
    const std::string aside =
        storage.KeepAsideNumbered(SESSION_SAVE_FILE, SESSION_CORRUPT_SUFFIX, KEPT_CORRUPT_SESSIONS);
    // An empty name means the file could not be kept aside; the reason then stands alone,
    // otherwise it also says where the file went.
    _unreadable = aside.empty() ? failure : fmt::format("{}; kept as {}", failure, aside);
    if (aside.empty())
        engine::LogError("[SessionManager] {} is unreadable ({}) and could not be kept aside",
                         SESSION_SAVE_FILE, failure);
    else
        engine::LogWarning("[SessionManager] {} is unreadable ({}); kept as {}, no run is offered",
                           SESSION_SAVE_FILE, failure, aside);
}

// With no record in memory it returns false without a message and does not touch the file.
bool SessionManager::Save() {
    if (!_session) return false;
    if (SaveStorage::Get().Write(SESSION_SAVE_FILE, SessionFile::Write(*_session))) return true;
    engine::LogError("[SessionManager] {} could not be written: the checkpoint of stage {} is lost",
                     SESSION_SAVE_FILE, _session->StageIndex);
    return false;
}

// A missing file returns quietly, so the run-end handlers and Abandon can call this in whatever
// order, or twice.
void SessionManager::Delete() {
    const engine::Storage& storage = SaveStorage::Get();
    if (!storage.Exists(SESSION_SAVE_FILE)) return;
    if (storage.Delete(SESSION_SAVE_FILE))
        engine::LogInfo("[SessionManager] {} deleted", SESSION_SAVE_FILE);
    else
        engine::LogError("[SessionManager] {} could not be deleted", SESSION_SAVE_FILE);
}

std::string SessionManager::NoRunReason() const {
    // The first start that finds a checkpoint counts 1, and 1 < 2 gives the empty text, so the run
    // is offered. A second start that finds the same one counts 2 and falls through to the dropped
    // text.
    if (_interruptedSession && Restored() < DROPPED_AFTER_RESTORES) return {};
    if (_interruptedSession)
        return "the interrupted run was dropped: the game was stopped again before the next "
               "stage";
    // Load fills _unreadable just on the paths where it takes no checkpoint, so this is reached
    // without an interrupted run.
    if (!_unreadable.empty())
        return fmt::format("{} is unreadable ({})", SESSION_SAVE_FILE, _unreadable);
    return "there is no interrupted run";
}

// --- Runs.

bool SessionManager::New() {
    // The early returns, and a failed stage load too, come before _session is assigned, so the new
    // record replaces the old one at the very end.
    StageManager* stage = Game::Stage();
    const PlayableCharacterTable* characters = Table<PlayableCharacterTable>();
    const DifficultiesTable* difficulties = Table<DifficultiesTable>();
    if (!stage || !characters || characters->PlayableCharacters.empty() || !difficulties) {
        engine::LogError(
            "[SessionManager] No run starts: the stages or the playable characters are missing");
        return false;
    }
    // A null from this helper or the next one ends the start without a message from here.
    const PlayableCharacter* character = NewRunCharacter("run");
    if (!character) return false;
    Difficulty* difficulty = NewRunDifficulty();
    if (!difficulty) return false;
    // The quests are tested after the difficulty was picked, so a locked pick refuses the start
    // instead of falling back to another difficulty.
    if (!QuestManager::RequirementsMet(difficulty->RequiredQuests, true)) {
        engine::LogError("[SessionManager] No run starts: {} is locked",
                         Translate(difficulty->Name));
        return false;
    }
    // The record holds table indices rather than pointers, so it can be written out and resolved
    // again in a later start. StageIndex keeps its default, which is the stage loaded below.
    PlayerSession session;
    session.CharacterIndex = characters->IndexOf(*character);
    session.DifficultyIndex = difficulties->IndexOf(difficulty);

    // As closing every window would.
    GameEvents::Raise(TouchGesturesEvent(true));
    // Set before LoadIndex, so the difficulty is in place when the stage begins to load.
    stage->SetDifficulty(difficulties->GetByIndex(session.DifficultyIndex));
    Character* hero = CharacterOf(session.CharacterIndex);
    // The callback holds nothing of this function by reference: the hero is captured as a Ref and
    // read with Get when it runs, and the managers are looked up at that moment too.
    const bool started = stage->LoadIndex(session.StageIndex, {}, [hero = engine::Ref(hero)] {
        if (UIManager* ui = Game::UI()) ui->CloseAll();
        if (PlayerManager* player = Game::Player()) player->Load(hero.Get());
    });
    if (!started) {
        engine::LogError("[SessionManager] No run starts: the first stage cannot be loaded");
        return false;
    }
    // While the current stage equals this record's StageIndex, OnStageLoaded writes no file, so
    // the first checkpoint comes with the next stage.
    _session = std::move(session);
    engine::LogInfo("[SessionManager] A new run starts on {}", Translate(difficulty->Name));
    return true;
}

// Puts back just the difficulty and the stage. The player follows in LoadRestoredPlayer, which the
// stage load calls back, so success here does not yet mean the run is restored.
void SessionManager::Restore() {
    if (!_session) return Abandon("there is no checkpoint");
    StageManager* stage = Game::Stage();
    const DifficultiesTable* difficulties = Table<DifficultiesTable>();
    if (!stage || !difficulties) return Abandon("the stages or the difficulties are missing");
    GameEvents::Raise(TouchGesturesEvent(true));
    stage->SetDifficulty(difficulties->GetByIndex(_session->DifficultyIndex));
    // A stage index from a file may name no stage at all.
    if (!stage->LoadIndex(_session->StageIndex, {}, [this] { LoadRestoredPlayer(); }))
        return Abandon(fmt::format("its stage {} cannot be loaded", _session->StageIndex));
    engine::LogInfo("[SessionManager] The interrupted run goes on at stage {}",
                    _session->StageIndex);
}

void SessionManager::LoadRestoredPlayer() {
    if (UIManager* ui = Game::UI()) ui->CloseAll();
    PlayerManager* player = Game::Player();
    // Both are tested here because Apply dereferences the record and the player manager without a
    // check of its own.
    if (!_session || !player) return Abandon("there is no player manager");
    // The outcome is judged by whether the player has a character afterwards, not by CharacterOf,
    // which gives null for an empty table.
    player->Load(CharacterOf(_session->CharacterIndex));
    Character* character = player->Character();
    if (!character)
        return Abandon(fmt::format("its character {} makes no player", _session->CharacterIndex));
    Apply(*character);
    engine::LogInfo("[SessionManager] The run is restored at stage {}", _session->StageIndex);
    // Raised last, so listeners see the player with the whole record applied.
    GameEvents::Raise(SessionRestoredEvent(player));
}

// Lays the record over the freshly loaded character. The order matters: talents, then weapons and
// glyphs, then health, which is cut to a limit that depends on what came before. _session and the
// player manager must exist, as LoadRestoredPlayer has checked; without a loot manager the weapons
// and glyphs are left out and the rest is still applied.
void SessionManager::Apply(Character& character) {
    const PlayerSession& s = *_session;
    PlayerManager& player = *Game::Player();
    LootManager* loot = Game::Loot();

    // Talents first: they change the limits of what follows. The fresh character came with the
    // profile's own talents, which the checkpoint saved too: those count once.
    // A run's own talents are the character's to draw; the rest are the profile's.
    const CharacterTalents* drawn = character.GetComponent<CharacterTalents>();
    const TalentsTable* runTable = drawn ? drawn->TalentTable() : nullptr;
    const TalentsTable* profileTable = Table<TalentsTable>();
    {
        std::vector<TalentWrapper> talents = character.Talents();
        for (const TalentData& data : s.TalentData) {
            std::optional<TalentWrapper> wrapper;
            // The run's table is tried first and the profile's when that gives nothing, so a key
            // found in both resolves to the run's talent.
            if (runTable) wrapper = data.FromData(*runTable);
            if (!wrapper && profileTable) wrapper = data.FromData(*profileTable);
            // Global talents are skipped here as OnStageLoaded skips them when it fills the
            // record.
            if (!wrapper || wrapper->IsGlobal()) continue;
            // Compared by talent, not by tier: one the character already holds keeps its present
            // tier, whatever tier the record has. The list grows as the loop runs, so a talent
            // recorded twice is also added once.
            const bool held = std::any_of(talents.begin(), talents.end(), [&](const auto& t) {
                return t.Talent == wrapper->Talent;
            });
            if (!held) talents.push_back(std::move(*wrapper));
        }
        character.SetTalents(std::move(talents));
    }

    // What the template brought is replaced whole.
    character.DestroyWeapons();
    // The template is searched rather than the live character, whose weapons are gone by now.
    const Character* hero = CharacterOf(s.CharacterIndex);
    const WeaponsTable* weapons = Table<WeaponsTable>();
    for (const WeaponData& data : s.WeaponData) {
        const Weapon* original = OwnItem<Weapon>(hero, data.Key);
        // The table is the fallback for a name the template does not carry.
        if (!original && weapons) original = data.FromData(*weapons);
        if (!original) {
            engine::LogWarning("[SessionManager] There is no weapon {}: it is left out",
                               engine::Excerpt(data.Key));
            continue;
        }
        Weapon* weapon = loot ? loot->CreateWeapon(*original) : nullptr;
        // Passing this check also proves that loot is not null, which the mod loop relies on.
        if (!weapon) continue;
        // Mods go on in their saved order and before the weapon is equipped.
        for (const std::string& mod : data.Mods) loot->AddMod(*weapon, mod);
        character.Equip(weapon);
        // Only now: the first equip fills the weapon, and the limits read its owner's talents.
        weapon->SetAmmo(data.Ammo);
        weapon->SetMagazine(data.Magazine);
    }
    // The saved index is a position among the equipped weapons, so it is applied once the loop has
    // equipped them.
    character.SelectWeapon(s.ActiveWeaponIndex);

    // Glyphs follow the weapons' pattern: the template's own are destroyed, a name is looked up on
    // the template before the table, and an unknown one is logged and skipped.
    character.DestroyGlyphs();
    const GlyphsTable* glyphs = Table<GlyphsTable>();
    for (const GlyphData& data : s.GlyphData) {
        const Glyph* original = OwnItem<Glyph>(hero, data.Key);
        if (!original && glyphs) original = data.FromData(*glyphs);
        if (!original) {
            engine::LogWarning("[SessionManager] There is no glyph {}: it is left out",
                               engine::Excerpt(data.Key));
            continue;
        }
        if (Glyph* glyph = loot ? loot->CreateGlyph(*original) : nullptr) character.Equip(glyph);
    }

    // A living character, within its limits; the lower bound looks at the stored value.
    float health = std::min(s.Health, character.ModedMaxHealth());
    // With a limit of 80, a stored 120 becomes 80 and 50 stays 50, while 0.4 or -3 becomes 1.
    if (s.Health < 1) health = 1;
    character.SetHealth(health);
    character.SetArmor(std::max(s.Armor, 0.0f));
    character.SetShield(std::max(s.Shield, 0.0f));

    // Below zero makes no sense for either, and defeat comes only at exactly no revivals left.
    player.SetGold(std::max(s.Gold, 0));
    player.SetEssenceRevivals(std::max(s.EssenceRevivals, 0));
    // The totals go on from the checkpoint's values, so they cover the run from before the
    // interruption as well.
    player.SetSessionDamage(s.SessionDamage);
    player.SetSessionTime(s.SessionTime);
    player.SetSessionGold(s.SessionGold);
    player.SetSessionEssence(s.SessionEssence);
}

// Deleting the file keeps the next start from finding this checkpoint again, and clearing the
// record keeps OnStageLoaded from writing one until New sets another. The text is used within the
// call and not handed to the routine, so a temporary string is enough.
void SessionManager::Abandon(std::string_view why) {
    engine::LogError("[SessionManager] The interrupted run cannot go on: {}; it is dropped", why);
    Delete();
    _session.reset();
    // Started with --resume, the program also reports the reason on standard output and asks to
    // exit; the flush pushes the line out before that.
    if (LaunchOptions::Resume) {
        // A string_view need not end in a zero byte, so its length is passed along with the
        // pointer.
        std::printf("--resume: the interrupted run cannot go on: %.*s\n",
                    static_cast<int>(why.size()), why.data());
        std::fflush(stdout);
        engine::Application::RequestExit(engine::kExitBadArguments);
    }
    // Not from inside the stage load that found the problem: it is still finishing.
    StartRoutine(RestartNextFrame());
}

// The suspension lets Abandon and its callers return before the restart tears into the running
// game.
engine::Routine SessionManager::RestartNextFrame() {
    co_await engine::NextFrame{};
    Game::Restart();
}

// --- Events.

void SessionManager::OnStageLoaded(const StageLoadedEvent&) {
    // Without a character, a stage manager or a record there is nothing to save; after Abandon,
    // for example, the record is gone.
    const PlayerManager* player = Game::Player();
    const Character* character = player ? player->Character() : nullptr;
    const StageManager* stage = Game::Stage();
    if (!character || !stage || !_session) return;
    // A new run's first stage, and the stage a run was restored into, are saved already.
    if (stage->CurrentStage() == _session->StageIndex) return;

    // With a record at stage 3, loading stage 3 has already returned above, while stage 4 gets
    // here and refills the record.
    PlayerSession& s = *_session;
    // Reaching a new stage clears the count of starts: the next start that finds this checkpoint
    // makes it 1 and offers the run again.
    s.Restored = 0;
    s.StageIndex = stage->CurrentStage();
    // When a table is missing, the index already in the record stays.
    if (const DifficultiesTable* difficulties = Table<DifficultiesTable>())
        s.DifficultyIndex = difficulties->IndexOf(stage->Difficulty());
    if (const PlayableCharacterTable* characters = Table<PlayableCharacterTable>();
        characters && !characters->PlayableCharacters.empty())
        s.CharacterIndex = characters->IndexOf(characters->GetByCharacter(*character));
    s.ActiveWeaponIndex = character->ActiveWeaponIndex();
    // The record is reused from stage to stage, so its lists are cleared first; appending alone
    // would repeat the earlier entries.
    s.TalentData.clear();
    for (const TalentWrapper& wrapper : character->Talents())
        if (wrapper.Talent && !wrapper.IsGlobal()) s.TalentData.push_back(wrapper.ToData());
    s.WeaponData.clear();
    for (const engine::Ref<Weapon>& weapon : character->Weapons())
        if (weapon) s.WeaponData.push_back(weapon->ToData());
    s.GlyphData.clear();
    for (const engine::Ref<Glyph>& glyph : character->Glyphs())
        if (glyph) s.GlyphData.push_back(glyph->ToData());
    s.Health = character->Health();
    s.Shield = character->Shield();
    s.Armor = character->Armor();
    s.Gold = player->Gold();
    s.SessionDamage = player->SessionDamage();
    s.SessionTime = player->SessionTime();
    s.SessionGold = player->SessionGold();
    s.SessionEssence = player->SessionEssence();
    s.EssenceRevivals = player->EssenceRevivals();
    // Save logs its own failure, so only success is reported here. The record in memory has moved
    // to the new stage either way.
    if (Save()) engine::LogInfo("[SessionManager] Checkpoint at stage {}", s.StageIndex);
}

// The file goes so that a finished run is not found at the next start; the record in memory stays.
void SessionManager::OnLastStageCompleted(const LastStageCompletedEvent&) {
    Delete();
}

// A defeat ends the run for good: with the file gone, it cannot be taken up again from its last
// checkpoint.
void SessionManager::OnPlayerDefeated(const PlayerDefeatedEvent&) {
    Delete();
}

}  // namespace game
