/*
 * Times how long thrown items stay attached after a drop, then detaches them into the active scene
 * and releases the container.
 */
#include "game/loot/item_container.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/loot/item.h"

namespace game {

void ItemContainer::Drop(engine::Vec3 from, engine::Vec3 target) {
    Loot::Drop(from, target);
    // A new drop restarts the wait, so an earlier timer cannot release the items too soon.
    if (_release) StopRoutine(_release);
    _release = StartRoutine(ReleaseRoutine());
}

engine::Routine ItemContainer::ReleaseRoutine() {
    co_await engine::WaitFixedSeconds{_releaseTimer};
    // Cleared first, so Release does not stop the routine that is calling it.
    _release.Reset();
    Release();
}

void ItemContainer::Release() {
    if (_release) StopRoutine(_release);
    _release.Reset();
    engine::World& world = engine::World::Current();
    engine::Scene* stage = world.ActiveScene();
    // Collected before detaching, because SetParent changes the child list being walked.
    std::vector<engine::SceneObject*> items;
    for (const auto& child : Owner().Children())
        if (child->GetComponent<Item>()) items.push_back(child.get());
    for (engine::SceneObject* item : items) {
        item->SetParent(nullptr);
        if (stage && item->GetScene() != stage) world.MoveToScene(item, stage);
    }
    Loot::Release();
}

}  // namespace game
