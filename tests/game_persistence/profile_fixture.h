#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"
#include "game/persistence/profile_manager.h"
#include "game/persistence/save_storage.h"
#include "tests/platform/test_support.h"

namespace game::test {

// A data directory of its own, set as the save storage, and a world to run the manager in.
class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() : storage(temp.path()) { SaveStorage::Set(&storage); }
    ~ProfileTest() override { SaveStorage::Set(nullptr); }

    // A manager on a live object, installed as the game root would.
    ProfileManager& Install() {
        auto* manager = engine::SceneObject::Create("Game")->AddComponent<ProfileManager>();
        manager->Install();
        return *manager;
    }

    std::optional<std::string> SavedText() const {
        return storage.Read(ProfileManager::PROFILE_SAVE_FILE);
    }
    void WriteSave(const std::string& text) {
        ASSERT_TRUE(storage.Write(ProfileManager::PROFILE_SAVE_FILE, text));
    }
    bool Saved() const { return storage.Exists(ProfileManager::PROFILE_SAVE_FILE); }
    // Forgets the file, so that the next write shows.
    void ForgetSave() { ASSERT_TRUE(storage.Delete(ProfileManager::PROFILE_SAVE_FILE)); }
    void StepSeconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::test::TempDir temp;
    engine::Storage storage;
    engine::test::LogCapture log;
    engine::World world;
};

}  // namespace game::test
