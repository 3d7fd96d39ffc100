/*
 * Hands out projectile copies to a weapon and takes them back without any return call. Take looks
 * for a live, inactive copy made from the same template and clones a new one only when it finds
 * none. A copy's own active flag therefore decides between reuse and cloning: switching it off, as
 * DeactivateAll does, is enough to give it back.
 */
#include "game/combat/projectile_pool.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "game/combat/projectile.h"

namespace game {
namespace {

constexpr const char* kParentName = "Projectiles";

// Looked up again on each call rather than cached. A root already being destroyed is passed over,
// since copies placed under it would go with it.
engine::SceneObject& PersistentParent() {
    engine::World& world = engine::World::Current();
    engine::Scene* scene = world.PersistentScene();
    if (engine::SceneObject* root = scene->FindRoot(kParentName); root && !root->IsDestroying())
        return *root;
    return *engine::SceneObject::Create(kParentName, scene);
}

}  // namespace

Projectile* ProjectilePool::Take(const Projectile& prefab) {
    // The dynamic class picks the list, but two templates of one class share it, so the prefab
    // address must match as well.
    const std::type_index type(typeid(prefab));
    auto list =
        std::find_if(_lists.begin(), _lists.end(), [&](const List& l) { return l.type == type; });
    if (list == _lists.end()) list = _lists.insert(_lists.end(), List{type, {}});
    for (Entry& e : list->entries) {
        Projectile* p = e.instance.Get();
        // Until the caller activates the copy, another Take can return the same one.
        if (p && e.prefab == &prefab && !p->Owner().ActiveSelf() && !p->IsDestroying()) return p;
    }
    std::erase_if(list->entries, [](const Entry& e) { return !e.instance; });

    const engine::SceneObject& source = prefab.Owner();
    size_t index = 0;
    // Finds the template's position among its siblings, leaving out components being destroyed, to
    // pick the matching component of the clone.
    for (const auto& c : source.Components()) {
        if (c.get() == &prefab) break;
        if (!c->IsDestroying()) ++index;
    }
    engine::SceneObject* copy = engine::CloneDormant(source);
    copy->SetActive(false);
    engine::SceneObject& parent = PersistentParent();
    engine::World::Current().MoveToScene(copy, parent.GetScene());
    copy->SetParent(&parent, false);
    auto* instance = static_cast<Projectile*>(copy->Components()[index].get());
    list->entries.push_back({instance, &prefab});
    return instance;
}

size_t ProjectilePool::Count() const {
    // Entries can outlive their objects until a later Take prunes them, so the list sizes would
    // overcount.
    size_t n = 0;
    for (const List& l : _lists)
        for (const Entry& e : l.entries) n += e.instance ? 1 : 0;
    return n;
}

void ProjectilePool::DeactivateAll() {
    for (List& l : _lists)
        for (Entry& e : l.entries)
            if (Projectile* p = e.instance.Get()) p->Owner().SetActive(false);
}

void ProjectilePool::DestroyAll() {
    engine::World& world = engine::World::Current();
    for (List& l : _lists)
        for (Entry& e : l.entries)
            if (Projectile* p = e.instance.Get()) world.Destroy(&p->Owner());
    _lists.clear();
}

}  // namespace game
