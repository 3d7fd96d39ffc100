#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/loot/chest.h"

namespace game {

struct ObjectiveProgressEvent;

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
