/*
 * Fixes the exact text of event and property names in one place, so that the code that sends a
 * name and the code that looks it up agree on its spelling.
 */
#pragma once

namespace vell {

// The attribution provider compares these texts exactly with the eventName entries of its
// configuration. A text changed here but not there finds no token, and the event is dropped
// without a message.
struct AnalyticsEventName {
    static constexpr const char* Install = "Install";
    static constexpr const char* PurchaseUnverified = "PurchaseUnverified";
    static constexpr const char* Purchase = "Purchase";
    static constexpr const char* Conversion = "Conversion";
    static constexpr const char* Attribution = "Attribution";
    static constexpr const char* TaskCompleted = "TaskCompleted";
    static constexpr const char* QuestCompleted = "QuestCompleted";
    static constexpr const char* CutsceneCompleted = "CutsceneCompleted";
    static constexpr const char* TutorialCompleted = "TutorialCompleted";
    static constexpr const char* PlayerLevelUp = "PlayerLevelUp";
    static constexpr const char* RewardedAdStarted = "RewardedAdStarted";
    static constexpr const char* RewardedAdRewarded = "RewardedAdRewarded";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* CheatDetected = "CheatDetected";
};

// Keys for event parameters and user properties; InstallMode serves as both. Go by the text, not
// the identifier: Sku is sent as "SKU".
struct AnalyticsPropertyName {
    static constexpr const char* UserId = "UserId";
    static constexpr const char* InstallSource = "InstallSource";
    static constexpr const char* InstallMode = "InstallMode";
    static constexpr const char* Cheater = "Cheater";
    static constexpr const char* PlayerLevel = "PlayerLevel";
    static constexpr const char* Sku = "SKU";
    static constexpr const char* TransactionId = "TransactionId";
    static constexpr const char* OrderId = "OrderId";
    static constexpr const char* Revenue = "Revenue";
    static constexpr const char* Currency = "Currency";
    static constexpr const char* GameTime = "GameTime";
    static constexpr const char* SessionNumber = "SessionNumber";
};

}  // namespace vell
