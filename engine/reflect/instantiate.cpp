/*
 * Copies an object tree in two passes, then places it. The first pass builds the objects and their
 * still-default components in the dormant scene and records which copy stands for which original.
 * The second copies the component fields, once that map is complete, so a reference can point at a
 * copy made later in the walk. The Instantiate overloads then move the finished tree under a
 * parent or into a scene.
 */
#include "engine/reflect/instantiate.h"

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"

namespace engine {
namespace {

struct PendingCopy {
    const Component* from;
    Component* to;
    const TypeInfo* info;
};

SceneObject* CloneTree(const SceneObject& from, Scene* dormant, CloneContext& ctx,
                       std::vector<PendingCopy>& pending) {
    SceneObject* to = SceneObject::Create(from.Name(), dormant);
    ctx.copies[&from] = to;
    to->SetActive(from.ActiveSelf());
    to->SetLayer(from.Layer());
    to->SetLocalPosition(from.LocalPosition());
    to->SetLocalRotation(from.LocalRotation());
    to->SetLocalScale(from.LocalScale());
    for (auto& c : from.Components()) {
        // What is being destroyed gets no copy and no entry in ctx, so a reference to it stays on
        // the original.
        if (c->IsDestroying()) continue;
        const TypeInfo* info = TypeRegistry::Get().Find(*c);
        if (!info)
            throw std::logic_error(std::string("Cannot copy '") + from.Name() + "': component " +
                                   c->TypeName() + " is not registered");
        auto made = info->create();
        auto* component = static_cast<Component*>(made.release());
        component->SetEnabled(c->Enabled());
        // Ownership passes to the object here; the raw pointers kept in ctx and pending only
        // borrow the component.
        to->Attach(std::unique_ptr<Component>(component));
        ctx.copies[c.get()] = component;
        pending.push_back({c.get(), component, info});
    }
    for (auto& child : from.Children()) {
        if (child->IsDestroying()) continue;
        CloneTree(*child, dormant, ctx, pending)->SetParent(to, false);
    }
    return to;
}

}  // namespace

SceneObject* CloneDormant(const SceneObject& original) {
    World& world = World::Current();
    CloneContext ctx;
    std::vector<PendingCopy> pending;
    SceneObject* copy = CloneTree(original, world.DormantScene(), ctx, pending);
    for (auto& p : pending) {
        try {
            p.info->clone(*p.from, *p.to, ctx);
        } catch (const std::logic_error& e) {
            world.DestroyImmediate(copy);  // half a copy is no use to anyone
            throw std::logic_error("Cannot copy '" + p.from->Owner().Path() + "': component " +
                                   p.info->name + ": " + e.what());
        }
    }
    return copy;
}

SceneObject* Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         SceneObject* parent, Scene* scene) {
    SceneObject* copy = CloneDormant(original);
    if (parent) {
        // The world pose is turned into the parent's space first, since SetParent with false keeps
        // local values. Under an unrotated, unscaled parent at x = 10, a position of x = 12
        // becomes local x = 2.
        copy->SetLocalPosition(parent->InverseTransformPoint(position));
        copy->SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
        copy->SetParent(parent, false);
    } else {
        copy->SetLocalPosition(position);
        copy->SetLocalRotation(rotation);
        World& world = World::Current();
        Scene* target = scene ? scene : world.ActiveScene();
        if (!target) target = world.CreateScene("Scene");
        world.MoveToScene(copy, target);
    }
    return copy;
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy = CloneDormant(original);
    World& world = World::Current();
    if (parent) {
        copy->SetParent(parent, false);
    } else {
        Scene* target = world.ActiveScene();
        if (!target) target = world.CreateScene("Scene");
        world.MoveToScene(copy, target);
    }
    return copy;
}

}  // namespace engine
