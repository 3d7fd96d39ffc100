#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"
#include "game/core/game.h"
#include "game/core/register_core_types.h"
#include "game/persistence/register_persistence_types.h"
#include "game/persistence/save_storage.h"
#include "tests/platform/test_support.h"

namespace game::test {

// Log lines kept in order, for the milestones the root logs.
class LogLines {
public:
    LogLines() { engine::Logger::SetCapture(&LogLines::Record, this); }
    ~LogLines() { engine::Logger::SetCapture(nullptr, nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const {
        for (const std::string& line : _lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    int Errors() const { return _errors; }

private:
    static void Record(engine::Severity severity, std::string_view message, void* user) {
        auto* self = static_cast<LogLines*>(user);
        self->_lines.emplace_back(message);
        if (severity == engine::Severity::Error) ++self->_errors;
    }
    std::vector<std::string> _lines;
    int _errors = 0;
};

// A world with a save directory of its own, in which a game root is built from object JSON the way
// a scene file builds it: one child object per manager, listed in `_managers` by local path.
class GameRootTest : public ::testing::Test {
protected:
    GameRootTest() : storage(temp.path()), previousMinimum(engine::Logger::Minimum()) {
        engine::Logger::SetMinimum(engine::Severity::Info);  // the milestones are info lines
        SaveStorage::Set(&storage);
        RegisterCoreTypes();
        RegisterPersistenceTypes();
    }
    ~GameRootTest() override {
        SaveStorage::Set(nullptr);
        engine::Logger::SetMinimum(previousMinimum);
    }

    // Children are named after their classes, numbered when a class comes again.
    engine::Json RootJson(const std::vector<std::string>& managerClasses) const {
        engine::Json paths = engine::Json::array();
        engine::Json children = engine::Json::array();
        for (size_t i = 0; i < managerClasses.size(); ++i) {
            std::string name = managerClasses[i] + std::to_string(i);
            paths.push_back("/Game/" + name);
            children.push_back({{"name", name}, {"components", {{{"type", managerClasses[i]}}}}});
        }
        return {{"name", "Game"},
                {"components", {{{"type", "Game"}, {"_managers", paths}}}},
                {"children", children}};
    }

    // Builds the root in a new scene and starts the scene, which creates the root.
    Game* CreateRoot(const std::vector<std::string>& managerClasses) {
        engine::Scene* scene = world.CreateScene("S_Test", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        const engine::Json json = RootJson(managerClasses);  // the reader points into it
        engine::SceneObject* root = reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        return root->GetComponent<Game>();
    }

    engine::test::TempDir temp;
    engine::Storage storage;
    engine::Severity previousMinimum;
    LogLines log;
    engine::World world;
};

}  // namespace game::test
