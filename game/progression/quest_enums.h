/*
 * Defines the quest enums, each with a table that pairs its values with their text, and two
 * templates that search those tables in either direction. An overload of EnumNames() is chosen by
 * the enum's type, so the templates also serve an enum declared in another header, provided its
 * EnumNames() sits in the same namespace as the enum. A new enumerator needs three edits: the
 * enum, its table and the table's size.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/reflect/enum_names.h"

namespace game {

// How a condition compares the context value (left) with its argument (right).
enum class QuestComparison {
    // The sides cannot be swapped: Less with TotalKills and the argument 10 asks for fewer than 10
    // kills, not more.
    Equal = 0,
    Less = 1,
    Greater = 2,
    LEqual = 3,
    GEqual = 4,
    NotEqual = 5
};
// The parameter has no name because its value is never read; its type alone selects this overload.
constexpr std::array<engine::EnumName<QuestComparison>, 6> EnumNames(QuestComparison) {
    // The outer braces are for std::array, the next for the array inside it and the innermost for
    // each pair.
    return {{{QuestComparison::Equal, "Equal"},
             {QuestComparison::Less, "Less"},
             {QuestComparison::Greater, "Greater"},
             {QuestComparison::LEqual, "LEqual"},
             {QuestComparison::GEqual, "GEqual"},
             {QuestComparison::NotEqual, "NotEqual"}}};
}

// The occurrences a quest counts.
enum class QuestEvent {
    // Quest::Event starts with this value and its field is not required, so a quest that names no
    // event counts this one.
    PlayerEnemyKilled = 0,
    PlayerQuestCompleted = 1,
    PlayerStageLoaded = 2,
    PlayerSkillUsed = 3,
    PlayerGoldCollected = 4,
    PlayerEssenceCollected = 5,
    PlayerGlyphCollected = 6,
    PlayerWeaponCollected = 7,
    PlayerCrit = 8,
    PlayerStatus = 9,
    PlayerHit = 10,
    PlayerDash = 11,
    PlayerTalentLearned = 12,
    PlayerHeadshot = 13,
    PlayerChestOpened = 14,
    PlayerDeath = 15,
    PlayerRevival = 16,
    WindowOpened = 17,
    WindowClosed = 18,
    PlayerVictory = 19,
    PlayerDefeat = 20
};
// The size has to match the list. One entry too many does not compile, but one too few does, and
// leaves a blank entry at the end.
constexpr std::array<engine::EnumName<QuestEvent>, 21> EnumNames(QuestEvent) {
    return {{{QuestEvent::PlayerEnemyKilled, "PlayerEnemyKilled"},
             {QuestEvent::PlayerQuestCompleted, "PlayerQuestCompleted"},
             {QuestEvent::PlayerStageLoaded, "PlayerStageLoaded"},
             {QuestEvent::PlayerSkillUsed, "PlayerSkillUsed"},
             {QuestEvent::PlayerGoldCollected, "PlayerGoldCollected"},
             {QuestEvent::PlayerEssenceCollected, "PlayerEssenceCollected"},
             {QuestEvent::PlayerGlyphCollected, "PlayerGlyphCollected"},
             {QuestEvent::PlayerWeaponCollected, "PlayerWeaponCollected"},
             {QuestEvent::PlayerCrit, "PlayerCrit"},
             {QuestEvent::PlayerStatus, "PlayerStatus"},
             {QuestEvent::PlayerHit, "PlayerHit"},
             {QuestEvent::PlayerDash, "PlayerDash"},
             {QuestEvent::PlayerTalentLearned, "PlayerTalentLearned"},
             {QuestEvent::PlayerHeadshot, "PlayerHeadshot"},
             {QuestEvent::PlayerChestOpened, "PlayerChestOpened"},
             {QuestEvent::PlayerDeath, "PlayerDeath"},
             {QuestEvent::PlayerRevival, "PlayerRevival"},
             {QuestEvent::WindowOpened, "WindowOpened"},
             {QuestEvent::WindowClosed, "WindowClosed"},
             {QuestEvent::PlayerVictory, "PlayerVictory"},
             {QuestEvent::PlayerDefeat, "PlayerDefeat"}}};
}

// The keys of the quest context; every value is held as text.
enum class QuestContext {
    CharacterName = 0,
    DifficultyName = 1,
    StageName = 2,
    QuestName = 3,
    ItemName = 4,
    TotalGold = 5,
    TotalEssence = 6,
    TotalKills = 7,
    PlayerLevel = 8,
    TotalTime = 9,
    SkillName = 10,
    TotalDeaths = 11,
    TotalRevivals = 12,
    TotalSessions = 13,
    WindowName = 14,
    // The argument for this key is a quest's Name key, not a value to measure against.
    QuestCompleted = 15,
    PlayerEssence = 16,
    PlayerGold = 17,
    TalentLearnCost = 18,
    TotalVictories = 19,
    TotalDefeats = 20,
    PlayerHealthPercent = 21,
    PlayerShieldPercent = 22,
    PlayerArmorPercent = 23
};
// The strings are what EnumByName() matches, so changing one makes text with the old spelling
// unknown even if the enumerator keeps its number.
constexpr std::array<engine::EnumName<QuestContext>, 24> EnumNames(QuestContext) {
    return {{{QuestContext::CharacterName, "CharacterName"},
             {QuestContext::DifficultyName, "DifficultyName"},
             {QuestContext::StageName, "StageName"},
             {QuestContext::QuestName, "QuestName"},
             {QuestContext::ItemName, "ItemName"},
             {QuestContext::TotalGold, "TotalGold"},
             {QuestContext::TotalEssence, "TotalEssence"},
             {QuestContext::TotalKills, "TotalKills"},
             {QuestContext::PlayerLevel, "PlayerLevel"},
             {QuestContext::TotalTime, "TotalTime"},
             {QuestContext::SkillName, "SkillName"},
             {QuestContext::TotalDeaths, "TotalDeaths"},
             {QuestContext::TotalRevivals, "TotalRevivals"},
             {QuestContext::TotalSessions, "TotalSessions"},
             {QuestContext::WindowName, "WindowName"},
             {QuestContext::QuestCompleted, "QuestCompleted"},
             {QuestContext::PlayerEssence, "PlayerEssence"},
             {QuestContext::PlayerGold, "PlayerGold"},
             {QuestContext::TalentLearnCost, "TalentLearnCost"},
             {QuestContext::TotalVictories, "TotalVictories"},
             {QuestContext::TotalDefeats, "TotalDefeats"},
             {QuestContext::PlayerHealthPercent, "PlayerHealthPercent"},
             {QuestContext::PlayerShieldPercent, "PlayerShieldPercent"},
             {QuestContext::PlayerArmorPercent, "PlayerArmorPercent"}}};
}

// The steps of a guided sequence.
enum class QuestStepType {
    // The numbers are written out, so moving a line does not change any step's value.
    WaitSeconds = 0,
    WaitTap = 1,
    FocusStart = 2,
    FocusStop = 3,
    TargetContentShow = 4,
    TargetContentHide = 5,
    TargetActiveCheck = 6,
    ScrollTarget = 7,
    FocusIdle = 8,
    Notification = 9
};
// Ten entries for the values 0 to 9; a step left out here could still be used in code, but would
// have no name to be found by.
constexpr std::array<engine::EnumName<QuestStepType>, 10> EnumNames(QuestStepType) {
    return {{{QuestStepType::WaitSeconds, "WaitSeconds"},
             {QuestStepType::WaitTap, "WaitTap"},
             {QuestStepType::FocusStart, "FocusStart"},
             {QuestStepType::FocusStop, "FocusStop"},
             {QuestStepType::TargetContentShow, "TargetContentShow"},
             {QuestStepType::TargetContentHide, "TargetContentHide"},
             {QuestStepType::TargetActiveCheck, "TargetActiveCheck"},
             {QuestStepType::ScrollTarget, "ScrollTarget"},
             {QuestStepType::FocusIdle, "FocusIdle"},
             {QuestStepType::Notification, "Notification"}}};
}

// The name of an enumerator, empty for a value without one.
template <class E>
constexpr std::string_view EnumName(E value) {
    // A linear search by value, so the order of a table does not matter while its values are
    // unique. PlayerDash is met at the twelfth entry and gives "PlayerDash". The result refers to
    // a string literal and stays valid after the temporary table is gone.
    for (const auto& entry : EnumNames(value))
        if (entry.value == value) return entry.name;
    // Reached, for example, by a number cast to QuestEvent that is above 20.
    return {};
}

// The enumerator of that name, or null.
template <class E>
constexpr std::optional<E> EnumByName(std::string_view name) {
    // E{} is the value 0 and serves only to pick the table. The match is exact and case-sensitive:
    // "GEqual" is found, "gequal" is not.
    for (const auto& entry : EnumNames(E{}))
        if (entry.name == name) return entry.value;
    // An empty optional keeps an unknown name apart from the enumerator with value 0, which is a
    // real one in these enums.
    return std::nullopt;
}

}  // namespace game
