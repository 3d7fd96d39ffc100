#include "engine/reflect/state_hash.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"

namespace engine {

namespace {

// The names from the root down, without building the path's text.
void HashPath(const SceneObject& o, Hasher& h) {
    if (const SceneObject* parent = o.Parent()) HashPath(*parent, h);
    h.Text(o.Name());
}

// Looked up by the address of the type's record: comparing type_info objects compares their
// mangled names, once per component and reference of every hash. Main thread only, as hashing is.
const TypeInfo* InfoOf(const Component& c) {
    static std::unordered_map<const std::type_info*, const TypeInfo*> infos;
    const std::type_info* type = &typeid(c);
    auto [it, added] = infos.try_emplace(type, nullptr);
    if (added) it->second = TypeRegistry::Get().Find(*type);
    return it->second;
}

const char* NameOf(const Component& c) {
    static std::unordered_map<const std::type_info*, const char*> names;
    auto [it, added] = names.try_emplace(&typeid(c), nullptr);
    if (added) it->second = c.TypeName();
    return it->second;
}

}  // namespace

void Hasher::RefTarget(const Object* target) {
    if (auto* o = dynamic_cast<const SceneObject*>(target)) {
        HashPath(*o, *this);
    } else if (auto* c = dynamic_cast<const Component*>(target)) {
        HashPath(c->Owner(), *this);
        Text(NameOf(*c));
    } else {
        Text(target ? target->Name() : std::string());
    }
}

namespace {

void HashObject(const SceneObject& o, Hasher& h) {
    if (o.Presentation()) return;
    h.Text(o.Name());
    h.Value(static_cast<uint8_t>(o.ActiveSelf()));
    h.Value(o.Layer());
    h.Field(o.LocalPosition());
    h.Field(o.LocalRotation());
    h.Field(o.LocalScale());
    for (auto& c : o.Components()) {
        const TypeInfo* info = InfoOf(*c);
        h.Text(info ? std::string_view(info->name) : std::string_view(NameOf(*c)));
        h.Value(static_cast<uint8_t>(c->Enabled()));
        if (info) info->hash(*c, h);
    }
    for (auto& child : o.Children()) HashObject(*child, h);
}

bool InPresentation(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (p->Presentation()) return true;
    return false;
}

// The simulation's pending work: its delays decide what happens on later steps.
void HashPending(const World& world, Hasher& h) {
    world.ForEachDelayedDestroy([&](const Object& target, double due, bool fixed) {
        if (!fixed) return;  // counted in frames
        h.RefTarget(&target);
        h.Value(due);
    });
    const_cast<World&>(world).Routines().ForEachFixedWait([&](const RoutineState& s) {
        const auto* owner = dynamic_cast<const Component*>(s.owner);
        // The routines of presentation objects are presentation too.
        if (owner && InPresentation(owner->Owner())) return;
        h.RefTarget(owner);
        h.Value(static_cast<uint8_t>(s.wait));
        if (s.wait == WaitKind::FixedSeconds) h.Value(s.until);
    });
}

}  // namespace

uint64_t StateHash(const World& world) {
    Hasher h;
    const TimeState& time = const_cast<World&>(world).TimeValues();
    h.Value(time.fixedStepCount);
    h.Value(time.fixedStep);
    h.Value(time.scale);
    h.Value(Random::CurrentSeed());
    h.Value(Random::DrawsSinceSeed());
    HashPending(world, h);
    for (auto& scene : world.Scenes()) {
        // A scene still being built is the loader's work in progress, which goes by frames.
        if (!scene->IsRunning()) continue;
        h.Text(scene->Name());
        for (auto& root : scene->Roots()) HashObject(*root, h);
    }
    if (Scene* kept = world.KeptScene())
        for (auto& root : kept->Roots()) HashObject(*root, h);
    return h.Digest();
}

}  // namespace engine
