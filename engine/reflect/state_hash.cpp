#include "engine/reflect/state_hash.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void Hasher::RefTarget(const Object* target) {
    if (auto* o = dynamic_cast<const SceneObject*>(target)) {
        Text(o->Path());
    } else if (auto* c = dynamic_cast<const Component*>(target)) {
        Text(c->Owner().Path());
        Text(c->TypeName());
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
        const TypeInfo* info = TypeRegistry::Get().Find(*c);
        h.Text(info ? info->name : c->TypeName());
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
