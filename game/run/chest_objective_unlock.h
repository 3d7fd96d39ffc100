#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

struct ObjectiveProgressEvent;

// A chest that can stay locked until a goal is met. Until the loot subsystem brings its chests
// this is the whole of it: the lock and nothing else.
class Chest final : public engine::Component {
public:
    bool Locked = false;

    template <class V>
    void Visit(V& v) {
        v("Locked", Locked);
    }
};

// Unlocks the chest of its object as soon as any objective completes.
class ChestObjectiveUnlock final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_chest", _chest);
    }

private:
    void OnObjectiveProgress(const ObjectiveProgressEvent& e);
    engine::Ref<Chest> _chest;
};

}  // namespace game
