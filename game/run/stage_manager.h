#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Walks the run through its stages and loads their scenes.
class StageManager : public Manager {
public:
    void Install() override {}  // filled in by the stage sequence

    // Objects carried across stage loads (the player and what travels with it): kept across
    // scene changes while listed. Null and second additions are ignored; removing an object not
    // listed does nothing.
    void AddMigrationObject(engine::SceneObject* object);
    void RemoveMigrationObject(engine::SceneObject* object);
    bool IsMigrationObject(const engine::SceneObject* object) const;

    // Stages advanced in this run; none until the stage sequence counts them.
    int StagesCount() const { return 0; }
    // The essence price of a revival on the profile's difficulty.
    int EssenceReviveCost() const;

    template <class V>
    void Visit(V&) {}

private:
    std::vector<engine::Ref<engine::SceneObject>> _migrationObjects;
};

inline StageManager* Game::Stage() {
    return Get<StageManager>();
}

}  // namespace game
