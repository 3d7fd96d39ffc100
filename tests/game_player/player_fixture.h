#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "game/core/game_events.h"
#include "game/player/player_types.h"
#include "tests/game_core/game_root_fixture.h"

namespace game::test {

// A game root with a save directory of its own (when a test asks for one), scripted touches, and
// objects built from JSON the way content builds them.
class PlayerTest : public GameRootTest {
protected:
    PlayerTest()
        : script(world.EnsureSystem<engine::InputSystem>()
                     .EnsureSource<engine::ScriptedTouchSource>()) {
        engine::RegisterEngineTypes();
        RegisterPlayerTypes();
    }

    // Builds the object tree in a scene of its own and starts it, which wakes its components.
    engine::SceneObject* Build(const engine::Json& json) {
        engine::Scene* scene = world.CreateScene("S_Objects", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        engine::SceneObject* object = reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        return object;
    }

    void StepSeconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::ScriptedTouchSource& script;
};

// Collects the events of one type raised while it lives.
template <class E>
class Raised {
public:
    Raised() { GameEvents::Subscribe<E>(this, &Raised::On); }
    ~Raised() { GameEvents::Unsubscribe<E>(this, &Raised::On); }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

    const std::vector<E>& Events() const { return _events; }
    size_t Count() const { return _events.size(); }

private:
    void On(const E& e) { _events.push_back(e); }
    std::vector<E> _events;
};

}  // namespace game::test
