/*
 * Follows the text names that link the shipped tables and checks that each one leads somewhere.
 * Sound names and preset names are gathered into sets first, then the presets' and stages'
 * references are looked up in them. No boot is needed, because the fixture's constructor loads the
 * content and its SetUp stops the test on load errors.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/tables/audio_presets_table.h"
#include "game/core/tables/stages_table.h"
#include "tests/game_audio/game_audio_fixture.h"

namespace game {
namespace {

using ShippedAudioContent = test::GameAudioTest;

// Names between tables, presets, stages and clips are only text: a typo is silence at run time.
TEST_F(ShippedAudioContent, EveryNameFindsItsSoundAndEverySoundItsClip) {
    auto& content = engine::Content::Current();
    auto* sounds = content.Find<AudioTable>("AudioTable");
    ASSERT_NE(sounds, nullptr);
    std::set<std::string> names;
    for (const engine::Ref<Audio>& sound : sounds->Audios) {
        ASSERT_TRUE(sound);
        // A sound is known by the name of the object that owns it. The set folds duplicates, so
        // two sounds of one name pass unnoticed here.
        names.insert(sound->Owner().Name());
        ASSERT_NE(sound->AudioSource(), nullptr) << sound->Owner().Name();
        EXPECT_NE(sound->AudioClip(), nullptr) << sound->Owner().Name();
        EXPECT_GT(sound->PlayableLength(), 0) << sound->Owner().Name();
        EXPECT_NE(sound->AudioSource()->Mixer(), nullptr) << sound->Owner().Name();
    }
    // Events ask for these sounds directly, so the preset loop below would not notice if one were
    // missing.
    for (const char* raised :
         {"WindowOpened", "ClaimGold", "EquipItem", "SwapWeapons", "HitMark", "QuestCompleted"})
        EXPECT_TRUE(names.count(raised)) << raised;

    auto* presets = content.Find<AudioPresetsTable>("AudioPresetsTable");
    ASSERT_NE(presets, nullptr);
    std::set<std::string> presetNames;
    for (const engine::Ref<AudioPreset>& preset : presets->AudioPresets) {
        presetNames.insert(preset->Name());
        for (const AudioFeatureSet& set : preset->AudioSets)
            EXPECT_TRUE(names.count(set.Audio)) << preset->Name() << ": " << set.Audio;
    }
    EXPECT_TRUE(presetNames.count(AudioManager::MAIN_MENU_PRESET));
    for (const Stage& stage : content.Find<StagesTable>("StagesTable")->Stages)
        EXPECT_TRUE(presetNames.count(stage.AudioPreset)) << stage.SceneName;
}

}  // namespace
}  // namespace game
