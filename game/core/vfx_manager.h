#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/core/extended_component.h"
#include "game/core/game.h"
#include "game/core/manager.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameEffect;

// Keeps the pooled copies of the effect templates for the visual-effects manager; pooled copies
// wait under its object while a stage changes.
class EffectPool final : public ExtendedComponent {
public:
    GameEffect* Take(const GameEffect& prefab);

    template <class V>
    void Visit(V&) {}
};

// Plays the named visual effects: a copy of the effect template of that name, taken from a pool
// per name, shown for a time at a point or attached to an object. At most _maxInstances copies of
// one effect show at once (a cap of 0 or less: no cap); past that the oldest one is taken for the
// new play. Callers never wait for an effect, and nothing here feeds back into the simulation.
class VFXManager : public Manager {
public:
    void Install() override;

    void Play(std::string_view name, engine::Vec3 position, float seconds);
    void Play(std::string_view name, engine::Vec3 position, engine::Quat rotation, float seconds);
    // Follows the parent until it ends; the copy returns to the pool when it ends.
    void PlayAttached(std::string_view name, engine::SceneObject& parent, float seconds);

    int MaxInstances() const { return _maxInstances; }
    // Copies of the named effect made so far, and those showing now.
    size_t InstanceCount(std::string_view name) const;
    size_t PlayingCount(std::string_view name) const;

    template <class V>
    void Visit(V& v) {
        v("_maxInstances", _maxInstances);
    }

private:
    struct Showing {
        engine::Ref<GameEffect> effect;
        engine::RoutineHandle routine;
    };
    struct Kind {
        std::string name;
        engine::Ref<GameEffect> prefab;
        std::vector<Showing> showing;  // oldest first
        size_t made = 0;
    };

    Kind* Find(std::string_view name);
    const Kind* Find(std::string_view name) const;
    GameEffect* Launch(std::string_view name, engine::Vec3 position, engine::Quat rotation,
                       engine::SceneObject* parent, float seconds);
    EffectPool* Pool();
    engine::Routine Show(GameEffect* effect, float seconds);

    int _maxInstances = 10;
    std::vector<Kind> _kinds;
    engine::Ref<EffectPool> _pool;
};

inline VFXManager* Game::VFX() {
    return Get<VFXManager>();
}

}  // namespace game
