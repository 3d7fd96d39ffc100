/*
 * Turns game events into quest progress, lifetime totals and session log entries. A typical
 * handler checks that the event concerns the player, updates the profile's totals, writes the
 * context slots and then calls ProcessEvent, which advances the unfinished quests that wait for
 * that event and whose conditions hold. Conditions read the context, so a handler has to write its
 * slots before it processes the event. Completing a quest comes back as an event of its own, which
 * pays the rewards and may advance further quests from inside the first walk. Progress stays in
 * the manager's own records until Save hands them to the profile.
 */
#include "game/progression/quest_manager.h"

#include <algorithm>

#include "engine/core/float_text.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/combat/skill.h"
#include "game/combat/weapon.h"
#include "game/core/core_manager.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/core_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/events/run_events.h"
#include "game/core/tables/difficulty.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/stage.h"
#include "game/loot/chest.h"
#include "game/loot/loot_manager.h"
#include "game/persistence/profile_manager.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/presentation/window.h"
#include "game/progression/glyph.h"
#include "game/progression/log_manager.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

// ReadContext returns a reference, so a failed lookup needs a string that outlives the call.
const std::string kEmpty;

// Null without a core manager, so callers test the result before they walk the quests.
const QuestsTable* Table() {
    const CoreManager* core = Game::Core();
    return core ? core->Get<QuestsTable>() : nullptr;
}

}  // namespace

// --- Install.

void QuestManager::Install() {
    // Fills the context from the saved totals and the current player, so that conditions have real
    // numbers to read before the first event changes one of them.
    ProfileManager* profile = Game::Profile();
    const PlayerManager* player = Game::Player();
    if (profile) {
        WriteNumber(QuestContext::TotalGold, profile->TotalGold());
        WriteNumber(QuestContext::TotalEssence, profile->TotalEssence());
        WriteNumber(QuestContext::TotalKills, profile->TotalKills());
        WriteNumber(QuestContext::TotalTime, profile->TotalTime());
        WriteNumber(QuestContext::TotalDeaths, profile->TotalDeaths());
        WriteNumber(QuestContext::TotalRevivals, profile->TotalRevivals());
        WriteNumber(QuestContext::TotalSessions, profile->TotalSessions());
    }
    if (player) {
        WriteNumber(QuestContext::PlayerLevel, player->Level());
        WriteNumber(QuestContext::PlayerGold, player->Gold());
        WriteNumber(QuestContext::PlayerEssence, player->Essence());
        WriteNumber(QuestContext::TalentLearnCost, player->TalentLearnCost());
    }
    if (profile) {
        WriteNumber(QuestContext::TotalVictories, profile->TotalVictories());
        WriteNumber(QuestContext::TotalDefeats, profile->TotalDefeats());
    }

    // The records start from the profile's list, which holds earlier progress. Without a table the
    // list stays empty.
    _quests.clear();
    const QuestsTable* table = Table();
    if (profile && table) _quests = profile->Quests();
    bool added = false;
    if (table)
        for (const engine::Ref<game::Quest>& quest : table->Quests) {
            if (!quest) continue;
            // Quests are matched by object, not by name. With five quests in the table and three
            // of them in the profile, the three keep their progress and two are appended. A quest
            // listed twice in the table gets one record, because the first pass has already
            // appended it here.
            const bool known = std::any_of(_quests.begin(), _quests.end(), [&](const auto& r) {
                return r.Quest.Get() == quest.Get();
            });
            if (known) continue;
            // Appending can move the records in memory. The sequence queue and the completion
            // event hold pointers to them, so the list must not grow once quests are running.
            _quests.emplace_back(quest.Get(), 0);
            added = true;
        }
    // A profile that already knows the whole table is not written back.
    if (added) Save();

    // Releasing first keeps a second Install from subscribing the handlers twice. Subscribing
    // comes last, when the context and the records are already in place for whatever event arrives
    // first.
    _listeners.Release();
    _listeners.Add(this, &QuestManager::OnCharacterKilled);
    _listeners.Add(this, &QuestManager::OnCharacterDied);
    _listeners.Add(this, &QuestManager::OnCharacterRevived);
    _listeners.Add(this, &QuestManager::OnDashEnded);
    _listeners.Add(this, &QuestManager::OnCriticalHit);
    _listeners.Add(this, &QuestManager::OnStatusApplied);
    _listeners.Add(this, &QuestManager::OnCharacterDamaged);
    _listeners.Add(this, &QuestManager::OnSkillUsed);
    _listeners.Add(this, &QuestManager::OnItemEquipped);
    _listeners.Add(this, &QuestManager::OnCurrencyChanged);
    _listeners.Add(this, &QuestManager::OnStageLoaded);
    _listeners.Add(this, &QuestManager::OnLastStageCompleted);
    _listeners.Add(this, &QuestManager::OnPlayerDefeated);
    _listeners.Add(this, &QuestManager::OnDifficultyChanged);
    _listeners.Add(this, &QuestManager::OnTalentLearned);
    _listeners.Add(this, &QuestManager::OnTalentUnlearned);
    _listeners.Add(this, &QuestManager::OnTalentsReset);
    _listeners.Add(this, &QuestManager::OnWindowOpened);
    _listeners.Add(this, &QuestManager::OnWindowClosed);
    _listeners.Add(this, &QuestManager::OnSecondTick);
    _listeners.Add(this, &QuestManager::OnPlayerLoaded);
    _listeners.Add(this, &QuestManager::OnPlayerUnloaded);
    _listeners.Add(this, &QuestManager::OnQuestCompleted);
    _listeners.Add(this, &QuestManager::OnSceneLoading);
}

int QuestManager::CompletedCount() const {
    return static_cast<int>(std::count_if(_quests.begin(), _quests.end(),
                                          [](const QuestProgress& r) { return r.IsCompleted(); }));
}

// --- Context.

void QuestManager::WriteContext(QuestContext key, std::string value) {
    // The key is used directly as an index, so valid keys run from 0 to CONTEXT_SIZE - 1, that is
    // 23. A larger key is dropped silently, and a negative one becomes a huge index and is dropped
    // too.
    const auto index = static_cast<size_t>(key);
    if (index < _context.size()) _context[index] = std::move(value);
}

// The reference points into the live slot: a later write to the same key changes what the caller
// sees. Copy it to keep the value across events.
const std::string& QuestManager::ReadContext(QuestContext key) const {
    const auto index = static_cast<size_t>(key);
    return index < _context.size() ? _context[index] : kEmpty;
}

// Serves condition arguments that name another key as text.
const std::string& QuestManager::ReadContext(std::string_view name) const {
    const std::optional<QuestContext> key = EnumByName<QuestContext>(name);
    return key ? ReadContext(*key) : kEmpty;
}

// Numbers are kept as text like the other values, and Holds parses them back. Conditions therefore
// compare the number as FloatText wrote it.
void QuestManager::WriteNumber(QuestContext key, double value) {
    WriteContext(key, engine::FloatText(value));
}

// --- Conditions.

bool QuestManager::CheckConditions(const std::vector<QuestCondition>& conditions) const {
    return std::all_of(conditions.begin(), conditions.end(),
                       [this](const QuestCondition& c) { return Holds(c); });
}

bool QuestManager::Holds(const QuestCondition& condition) const {
    // This condition does not read the context: the argument is a quest's name key, and the answer
    // comes from that quest's record. Comparison plays no part, and a key that is not in the table
    // gives false.
    if (condition.Condition == QuestContext::QuestCompleted) {
        const QuestsTable* table = Table();
        if (!table) return false;
        for (const engine::Ref<game::Quest>& quest : table->Quests)
            if (quest && quest->Name.Key == condition.Argument) return IsCompleted(quest.Get());
        return false;
    }
    // Example: PlayerGold with GEqual and the argument "!TalentLearnCost" strips the mark, reads
    // that slot and compares the two. With 120 gold and a cost of 100 it holds.
    const std::string& value = ReadContext(condition.Condition);
    // A reference compares with the other value, as text as well as a number.
    const std::string& argument = condition.Argument.starts_with('!')
                                      ? ReadContext(std::string_view(condition.Argument).substr(1))
                                      : condition.Argument;
    const std::optional<double> x = engine::ParseNumber(value);
    const std::optional<double> y = engine::ParseNumber(argument);
    // Numbers are compared only if both sides parse. So "10" is greater than "9", though it would
    // sort before it as text.
    if (x && y) {
        switch (condition.Comparison) {
            case QuestComparison::Equal:
                // Exact, with no tolerance. That suits whole counts; for a fractional value such
                // as a health percentage a range is easier to hit.
                return *x == *y;
            case QuestComparison::Less:
                return *x < *y;
            case QuestComparison::Greater:
                return *x > *y;
            case QuestComparison::LEqual:
                return *x <= *y;
            case QuestComparison::GEqual:
                return *x >= *y;
            case QuestComparison::NotEqual:
                return *x != *y;
        }
        return false;
    }
    // At least one side is not a number, such as an item or stage name. Text can only be equal or
    // different: the ordering comparisons are false here, even LEqual and GEqual on identical
    // strings.
    switch (condition.Comparison) {
        case QuestComparison::Equal:
            return value == argument;
        case QuestComparison::NotEqual:
            return value != argument;
        default:
            return false;
    }
}

// A null quest, or one without a record, counts as not completed.
bool QuestManager::IsCompleted(const game::Quest* quest) const {
    if (!quest) return false;
    return std::any_of(_quests.begin(), _quests.end(), [quest](const QuestProgress& r) {
        return r.Quest.Get() == quest && r.IsCompleted();
    });
}

bool QuestManager::RequirementsMet(const std::vector<engine::Ref<game::Quest>>& quests,
                                   bool notify) {
    const QuestManager* manager = Game::Quest();
    for (const engine::Ref<game::Quest>& quest : quests) {
        // A null entry in the list is not completed either, so it blocks the content, but without
        // a notification since there is nothing to describe.
        if (manager && manager->IsCompleted(quest.Get())) continue;
        if (notify && quest)
            if (UIManager* ui = Game::UI()) {
                // The description may name the amount it takes, as the quest list shows it.
                const std::string description =
                    FillPlaceholders(Translate(quest->Description.Key), quest->RequiredAmount);
                // The template is translated before it is filled, so the finished description does
                // not go through Translate a second time.
                ui->ShowNotification(FillPlaceholders(Translate("{0}, @TO_UNLOCK"), description),
                                     NotificationType::Info);
            }
        // Stops at the first quest missing, so one call shows at most one notification even if
        // several are open.
        return false;
    }
    return true;
}

void QuestManager::ProcessEvent(QuestEvent type) {
    // Completion processes PlayerQuestCompleted from inside this walk; the list never changes.
    for (QuestProgress& record : _quests) {
        // Conditions are checked record by record during the walk, not up front. A quest completed
        // early in the list can change the context that later records are tested against.
        const game::Quest* quest = record.Quest.Get();
        // The cheap tests come first, so conditions are evaluated only for open quests that wait
        // for this event. Skipping completed records also keeps nested walks from advancing the
        // same quest again.
        if (!quest || quest->Event != type || record.IsCompleted()) continue;
        if (!CheckQuestConditions(*quest)) continue;
        // A quest with guided steps gets no progress here. Its record goes to the sequence queue
        // instead.
        if (!quest->Sequence.Steps.empty())
            QueueSequence(record);
        else
            record.AddProgress();
    }
}

void QuestManager::Save() {
    // Progress made between saves lives only in _quests. In the handlers, a stage load and a
    // completed quest are what pass it on.
    if (ProfileManager* profile = Game::Profile()) profile->SetQuests(_quests);
}

// --- Events.

bool QuestManager::IsPlayer(const Character* character) const {
    // False for a null character, so a handler that gets past this test may dereference the
    // character it passed in.
    const PlayerManager* player = Game::Player();
    return character && player && player->IsPlayerCharacter(character);
}

void QuestManager::WriteLog(const std::string& text, SessionLogKind kind) {
    if (LogManager* log = Game::Log()) log->Write(text, kind);
}

void QuestManager::OnCharacterKilled(const CharacterKilledEvent& e) {
    if (!IsPlayer(e.Killer)) return;
    ProfileManager* profile = Game::Profile();
    if (profile) {
        // The total is raised before the quests are checked, so the current kill counts: with 99
        // kills stored, a condition of TotalKills GEqual 100 holds on this very event.
        profile->SetTotalKills(profile->TotalKills() + 1);
        WriteNumber(QuestContext::TotalKills, profile->TotalKills());
    }
    // CharacterName is shared by several handlers and means something different in each: here the
    // victim, on a death or dash the player's own character, on a hit taken the attacker. It has
    // to be written right before the event is processed.
    WriteContext(QuestContext::CharacterName, e.Target ? e.Target->Name : std::string());
    ProcessEvent(QuestEvent::PlayerEnemyKilled);
    // Logged after the quests are processed, so an entry for a quest this kill completes comes
    // before the kill itself.
    const Weapon* weapon = e.Killer->ActiveWeapon();
    WriteLog("Killed:" + (e.Target ? e.Target->Name : std::string()) +
                 "~Weapon:" + (weapon ? weapon->Name : std::string()),
             SessionLogKind::KILL);
}

void QuestManager::OnCharacterDied(const CharacterDiedEvent& e) {
    if (!IsPlayer(e.Character)) return;
    if (ProfileManager* profile = Game::Profile()) {
        profile->SetTotalDeaths(profile->TotalDeaths() + 1);
        WriteNumber(QuestContext::TotalDeaths, profile->TotalDeaths());
    }
    WriteContext(QuestContext::CharacterName, e.Character->Name);
    ProcessEvent(QuestEvent::PlayerDeath);
    const PlayerManager* player = Game::Player();
    // Entries are name and value pairs joined by a tilde. A character named Mira with two revivals
    // left gives "Death:Mira~Left:2".
    WriteLog(FillPlaceholders("Death:{0}~Left:{1}", e.Character->Name,
                              player ? player->EssenceRevivals() : 0),
             SessionLogKind::DEATH);
}

void QuestManager::OnCharacterRevived(const CharacterRevivedEvent& e) {
    if (!IsPlayer(e.Character)) return;
    if (ProfileManager* profile = Game::Profile()) {
        profile->SetTotalRevivals(profile->TotalRevivals() + 1);
        WriteNumber(QuestContext::TotalRevivals, profile->TotalRevivals());
    }
    // Here the name is that of the revived player character, as in OnCharacterDied.
    WriteContext(QuestContext::CharacterName, e.Character->Name);
    ProcessEvent(QuestEvent::PlayerRevival);
    const PlayerManager* player = Game::Player();
    WriteLog(FillPlaceholders("Revival:{0}~Left:{1}", e.Character->Name,
                              player ? player->EssenceRevivals() : 0),
             SessionLogKind::REVIVE);
}

void QuestManager::OnDashEnded(const DashEndedEvent& e) {
    if (!IsPlayer(e.Character)) return;
    WriteContext(QuestContext::CharacterName, e.Character->Name);
    ProcessEvent(QuestEvent::PlayerDash);
}

void QuestManager::OnCriticalHit(const CriticalHitEvent& e) {
    if (IsPlayer(e.Source)) ProcessEvent(QuestEvent::PlayerCrit);
}

void QuestManager::OnStatusApplied(const StatusAppliedEvent& e) {
    if (IsPlayer(e.Source)) ProcessEvent(QuestEvent::PlayerStatus);
}

void QuestManager::OnCharacterDamaged(const CharacterDamagedEvent& e) {
    // The two halves are independent, not alternatives: damage the player deals to their own
    // character passes through both.
    if (IsPlayer(e.Source) && e.Target) {
        if (e.Headshot) ProcessEvent(QuestEvent::PlayerHeadshot);
        // Damage can arrive many times a second, so the long text is built only when the log is
        // on. Quest progress above does not depend on the log.
        if (Game::Log() && Game::Log()->Enabled) {
            const Weapon* weapon = e.Source->ActiveWeapon();
            WriteLog(
                FillPlaceholders("Target:{0}~Headshot:{1}~Crit:{2}~Amount:{3}~HP:{4}~MaxHP:{5}~"
                                 "ActiveWeapon:{6}",
                                 e.Target->Name, e.Headshot ? "True" : "False", e.CritLevel,
                                 engine::FloatText(e.Amount), engine::FloatText(e.Target->Health()),
                                 engine::FloatText(e.Target->ModedMaxHealth()),
                                 weapon ? weapon->Name : std::string()),
                SessionLogKind::DMGOUT);
        }
    }
    if (IsPlayer(e.Target) && e.Source) {
        WriteContext(QuestContext::CharacterName, e.Source->Name);
        ProcessEvent(QuestEvent::PlayerHit);
        WriteLog(
            FillPlaceholders("Source:{0}~Amount:{1}", e.Source->Name, engine::FloatText(e.Amount)),
            SessionLogKind::DMGIN);
    }
}

void QuestManager::OnSkillUsed(const SkillUsedEvent& e) {
    if (!IsPlayer(e.Character)) return;
    // A missing skill becomes an empty name, and the use still counts for quests that do not ask
    // for a particular skill.
    const std::string skill = e.Skill ? e.Skill->Name : std::string();
    WriteContext(QuestContext::CharacterName, e.Character->Name);
    WriteContext(QuestContext::SkillName, skill);
    ProcessEvent(QuestEvent::PlayerSkillUsed);
    WriteLog("Skill:" + skill, SessionLogKind::SKILL);
}

void QuestManager::OnItemEquipped(const PlayerItemEquippedEvent& e) {
    // Items equipped by any player object other than the current one are ignored.
    if (!e.Item || e.Player != Game::Player()) return;
    QuestEvent type;
    SessionLogKind kind;
    const char* label;
    // The item's type picks the quest event, the log kind and the label together. Any other type
    // returns before these three are read, so a new branch must set all of them.
    if (e.Item->Is<Glyph>()) {
        type = QuestEvent::PlayerGlyphCollected, kind = SessionLogKind::GLYPH, label = "Glyph:";
    } else if (e.Item->Is<Weapon>()) {
        type = QuestEvent::PlayerWeaponCollected, kind = SessionLogKind::WEAPON, label = "Weapon:";
    } else if (e.Item->Is<Chest>()) {
        type = QuestEvent::PlayerChestOpened, kind = SessionLogKind::CHEST, label = "Chest:";
    } else {
        return;
    }
    WriteContext(QuestContext::ItemName, e.Item->Name);
    ProcessEvent(type);
    WriteLog(label + e.Item->Name, kind);
}

void QuestManager::OnCurrencyChanged(const CurrencyChangedEvent& e) {
    PlayerManager* player = Game::Player();
    // As with items, only the current player's currency counts.
    if (!player || e.Player != player) return;
    ProfileManager* profile = Game::Profile();
    if (e.Currency == CurrencyType::Gold) {
        if (profile) {
            // The lifetime total grows by the amount of the change, while PlayerGold below is read
            // from the player. With a total of 500, a gain of 20 makes 520, whatever the player
            // has spent since.
            profile->SetTotalGold(profile->TotalGold() + e.Amount);
            WriteNumber(QuestContext::TotalGold, profile->TotalGold());
        }
        WriteNumber(QuestContext::PlayerGold, player->Gold());
        ProcessEvent(QuestEvent::PlayerGoldCollected);
    } else {
        // Every currency other than gold is booked as essence. A third kind would need a branch of
        // its own.
        if (profile) {
            profile->SetTotalEssence(profile->TotalEssence() + e.Amount);
            WriteNumber(QuestContext::TotalEssence, profile->TotalEssence());
        }
        WriteNumber(QuestContext::PlayerEssence, player->Essence());
        ProcessEvent(QuestEvent::PlayerEssenceCollected);
    }
}

void QuestManager::OnStageLoaded(const StageLoadedEvent& e) {
    // The StageName slot holds the scene's name, so conditions on it must use that and not a
    // displayed title.
    const std::string scene = e.Stage ? e.Stage->SceneName : std::string();
    WriteContext(QuestContext::StageName, scene);
    // A run's start or a restored checkpoint sets the gold without a currency event.
    const PlayerManager* player = Game::Player();
    if (player) WriteNumber(QuestContext::PlayerGold, player->Gold());
    ProcessEvent(QuestEvent::PlayerStageLoaded);
    // Saved after the event is processed, so progress earned by this very load is included.
    Save();
    WriteLog(
        FillPlaceholders("Stage:{0}~Gold:{1}~Essence:{2}~Damage:{3}", scene,
                         player ? player->SessionGold() : 0, player ? player->SessionEssence() : 0,
                         engine::FloatText(player ? player->SessionDamage() : 0.0f)),
        SessionLogKind::STAGE);
}

void QuestManager::OnLastStageCompleted(const LastStageCompletedEvent&) {
    if (ProfileManager* profile = Game::Profile()) {
        // Raised before the event, so a condition of TotalVictories Equal 1 holds on the first
        // victory.
        profile->SetTotalVictories(profile->TotalVictories() + 1);
        WriteNumber(QuestContext::TotalVictories, profile->TotalVictories());
    }
    ProcessEvent(QuestEvent::PlayerVictory);
}

void QuestManager::OnPlayerDefeated(const PlayerDefeatedEvent&) {
    if (ProfileManager* profile = Game::Profile()) {
        // Same order as for a victory: the total first, then the quests that read it.
        profile->SetTotalDefeats(profile->TotalDefeats() + 1);
        WriteNumber(QuestContext::TotalDefeats, profile->TotalDefeats());
    }
    ProcessEvent(QuestEvent::PlayerDefeat);
}

void QuestManager::OnDifficultyChanged(const DifficultyChangedEvent& e) {
    // Only the context changes. Quests see the new difficulty when their own event next occurs.
    WriteContext(QuestContext::DifficultyName, e.Difficulty ? e.Difficulty->Name : std::string());
}

void QuestManager::WriteTalentContext() {
    // Shared by the three talent handlers, so that level and price are refreshed together.
    if (const PlayerManager* player = Game::Player()) {
        WriteNumber(QuestContext::PlayerLevel, player->Level());
        WriteNumber(QuestContext::TalentLearnCost, player->TalentLearnCost());
    }
}

void QuestManager::OnTalentLearned(const TalentLearnedEvent&) {
    // The refresh comes first, so conditions see the level and price as they are after this
    // talent.
    WriteTalentContext();
    ProcessEvent(QuestEvent::PlayerTalentLearned);
}

// The level and price fall with an unlearned talent: conditions on them must not read the old.
void QuestManager::OnTalentUnlearned(const TalentUnlearnedEvent&) {
    // No quest event follows: unlearning updates the numbers but does not advance a quest.
    WriteTalentContext();
}

void QuestManager::OnTalentsReset(const TalentsResetEvent&) {
    WriteTalentContext();
}

void QuestManager::OnWindowOpened(const WindowOpenedEvent& e) {
    // The slot takes the name of the scene object that owns the window, not its title.
    WriteContext(QuestContext::WindowName, e.Window ? e.Window->Owner().Name() : std::string());
    ProcessEvent(QuestEvent::WindowOpened);
}

void QuestManager::OnWindowClosed(const WindowClosedEvent& e) {
    // The slot is not cleared on closing: until another window event it keeps the name of the
    // window just closed.
    WriteContext(QuestContext::WindowName, e.Window ? e.Window->Owner().Name() : std::string());
    ProcessEvent(QuestEvent::WindowClosed);
}

void QuestManager::OnSecondTick(const SecondTickEvent&) {
    if (ProfileManager* profile = Game::Profile()) {
        // Each tick adds one to the total time. No quest event is raised, so a quest with a
        // condition on TotalTime advances only when the event it waits for occurs.
        profile->SetTotalTime(profile->TotalTime() + 1.0f);
        WriteNumber(QuestContext::TotalTime, profile->TotalTime());
    }
    const PlayerManager* player = Game::Player();
    // The percentages are sampled on the tick, not on damage or healing, so a condition on them
    // can read a value as old as the last tick. Without a character the last sample stays.
    if (const Character* character = player ? player->Character() : nullptr) {
        WriteNumber(QuestContext::PlayerHealthPercent, character->HealthPercent());
        WriteNumber(QuestContext::PlayerShieldPercent, character->ShieldPercent());
        WriteNumber(QuestContext::PlayerArmorPercent, character->ArmorPercent());
    }
}

void QuestManager::OnPlayerLoaded(const PlayerLoadedEvent&) {
    ProfileManager* profile = Game::Profile();
    if (profile) {
        // Counts a session for each loaded player. Like the tick, it raises no quest event.
        profile->SetTotalSessions(profile->TotalSessions() + 1);
        WriteNumber(QuestContext::TotalSessions, profile->TotalSessions());
    }
    const PlayerManager* player = Game::Player();
    const Character* character = player ? player->Character() : nullptr;
    const StageManager* stage = Game::Stage();
    const Difficulty* difficulty = stage ? stage->Difficulty() : nullptr;
    WriteLog(
        FillPlaceholders("Character:{0}~Level:{1}~Difficulty:{2}",
                         character ? character->Name : std::string(), player ? player->Level() : 0,
                         difficulty ? difficulty->Name : std::string()),
        SessionLogKind::SESSION);
}

void QuestManager::OnPlayerUnloaded(const PlayerUnloadedEvent&) {
    // An entry with empty text is written before the log is saved, so it is part of what is saved.
    WriteLog({}, SessionLogKind::SESSION);
    if (LogManager* log = Game::Log()) log->Save();
}

void QuestManager::OnQuestCompleted(const QuestCompletedEvent& e) {
    // The record is used to the end of the handler, after nested events have run. That relies on
    // the list never growing after Install.
    QuestProgress* record = e.Progress;
    const game::Quest* quest = record ? record->Quest.Get() : nullptr;
    if (!quest) return;
    // Nested completions overwrite QuestName, so the code below takes the name from the quest and
    // not from the context.
    WriteContext(QuestContext::QuestName, quest->Name.Key);
    // Quests that wait for this completion are handled first. If B completes because A did, B's
    // notification, rewards and log entry come before those of A.
    ProcessEvent(QuestEvent::PlayerQuestCompleted);
    if (UIManager* ui = Game::UI())
        ui->ShowNotification(
            FillPlaceholders(Translate("@QUEST {0} @COMPLETED"), Translate(quest->GetTitle().Key)),
            NotificationType::Info);
    PlayerManager* player = Game::Player();
    if (player) player->AddEssence(quest->Essence);
    LootManager* loot = Game::Loot();
    if (loot) {
        // Both reward lists are handed over before the update, so a single refresh of the drop
        // tables covers weapons and glyphs.
        loot->SetGlobalWeaponDrop(quest->WeaponRewards, true);
        loot->SetGlobalGlyphDrop(quest->GlyphRewards, true);
        loot->UpdateDropTables();
    }
    if (player)
        for (const engine::Ref<Talent>& talent : quest->TalentRewards)
            if (talent) player->LearnTalent(talent.Get());
    const Character* character = player ? player->Character() : nullptr;
    // Essence and talents need only the player, but thrown items need a character to come from and
    // a loot manager to make them. Without a character the drop tables are still updated and
    // nothing is thrown.
    if (character && loot) {
        // Each reward is thrown as a newly created copy, since the quest's own reference is the
        // template. Weapons are made with the player's current modifiers, glyphs without. Empty
        // references and failed creations are skipped.
        for (const engine::Ref<Weapon>& weapon : quest->WeaponRewards)
            if (weapon)
                if (Weapon* copy = loot->CreateWeapon(*weapon, player->ModedWeaponMods()))
                    loot->Throw(character->BodySocket(), copy);
        for (const engine::Ref<Glyph>& glyph : quest->GlyphRewards)
            if (glyph)
                if (Glyph* copy = loot->CreateGlyph(*glyph))
                    loot->Throw(character->BodySocket(), copy);
    }
    // Runs after the rewards, so the saved records also contain progress those rewards caused on
    // the way.
    Save();
    // The log takes the untranslated name key, so its entries do not depend on the chosen language
    // as the notification does.
    WriteLog(FillPlaceholders("Quest:{0}~TimeSpent:{1}", quest->Name.Key,
                              engine::FloatText(record->CompletionTime)),
             SessionLogKind::QUEST);
}

void QuestManager::OnSceneLoading(const SceneLoadingEvent&) {
    // The interface a sequence walks belongs to the scene that goes.
    ClearAllQuestSequences();
}

}  // namespace game
