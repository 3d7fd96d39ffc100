/*
 * Gives the physics tests a fresh world, short helpers that create objects with colliders, and two
 * small components for recording contacts and moving objects. The helpers build on Object, which
 * places the object before a collider is added to it. They are static and take no world, so a test
 * can also use them after making a world of its own. Names turns query results into strings in the
 * same order, which lets a test compare content and order at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using namespace engine;

// Records the notifications of its object as "enter Name", "exit Name" and "hit Name".
struct ContactLog : Component, PhysicsListener {
    std::vector<std::string> events;
    // Grows only together with the "hit" entries, so the first collision belongs to the first
    // "hit" in events, whatever triggers were logged between.
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.Owner().Name());
    }
    void OnTriggerExit(Collider& other) override {
        events.push_back("exit " + other.Owner().Name());
    }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("hit " + c.Object().Name());
        collisions.push_back(c);
    }
};

// Moves its object by a fixed velocity every fixed step.
struct Mover : Component {
    Vec3 velocity{0};
    // A fixed step counts as 0.02 of the velocity's time unit: a velocity of 1 moves the object
    // 0.02 per step, or 1 in 50 steps.
    void FixedUpdate() override { Owner().Translate(velocity * 0.02f); }
};

class PhysicsTest : public ::testing::Test {
protected:
    World world;

    // Position and layer are set here, before the caller adds a collider, so the collider starts
    // out in the right place. Later changes to the position or rotation need a sync or a step
    // before queries rely on them.
    static SceneObject* Object(const std::string& name, Vec3 position, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->SetPosition(position);
        o->SetLayer(layer);
        return o;
    }
    // The size is the full edge length: a box of height 1 centred at y = -0.5 has its top at 0.
    static BoxCollider* Box(const std::string& name, Vec3 position, Vec3 size, int layer = 0) {
        auto* box = Object(name, position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    static SphereCollider* Sphere(const std::string& name, Vec3 position, float radius,
                                  int layer = 0) {
        auto* sphere = Object(name, position, layer)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        // Entries are dereferenced unchecked, so the list must not hold null pointers.
        for (Collider* c : colliders) names.push_back(c->Owner().Name());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& h : hits) names.push_back(h.Object().Name());
        return names;
    }
};

}  // namespace physics_test
