#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace game {

class Projectile;

// A weapon's projectiles: one list per projectile class, each copy made once and reused while it
// is inactive. Copies live under one parent in the scene that survives scene changes, so a stage
// unload never frees an object that a list still holds.
class ProjectilePool {
public:
    ProjectilePool() = default;
    ProjectilePool(const ProjectilePool&) = delete;
    ProjectilePool& operator=(const ProjectilePool&) = delete;
    ~ProjectilePool() = default;

    // An inactive copy of the template; the caller places and launches it.
    Projectile* Take(const Projectile& prefab);
    size_t Count() const;
    // Ends every flight at once, with no impact: the pool keeps the copies.
    void DeactivateAll();
    // The owner calls this when it goes: the copies go with it.
    void DestroyAll();

private:
    struct Entry {
        engine::Ref<Projectile> instance;
        const Projectile* prefab;
    };
    struct List {
        std::type_index type;
        std::vector<Entry> entries;
    };
    std::vector<List> _lists;
};

}  // namespace game
