#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace engine::physics_detail {

using PairKey = std::pair<uint64_t, uint64_t>;

// Two colliders, the one with the lower instance id first.
struct ColliderPair {
    ColliderPair(Collider& x, Collider& y);
    PairKey Key() const;
    Collider* a;
    Collider* b;
};

// A contact of this step: point, normal out of b towards a, velocity of a relative to b.
struct ContactReport {
    ColliderPair pair;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
    float distance = 0;
};

// Remembers which colliders overlap or touch from one fixed step to the next and turns the
// changes into notifications: trigger exits first, then trigger enters, then collision enters,
// each in the order of the pairs' instance ids. An exit is only ever sent for an enter that was.
class PairTracker {
public:
    // This step's trigger overlaps and solid contacts, in any order, repeats allowed.
    void UpdateTriggers(std::vector<ColliderPair> overlaps);
    void UpdateContacts(std::vector<ContactReport> contacts);
    // The collider left the simulation: its overlaps end (their exits wait for Deliver) and its
    // contacts are forgotten.
    void EndPairsOf(const Collider& collider);
    // Sends the waiting exits that involve the collider now, while it still exists.
    void DeliverExitsOf(const Collider& collider);
    void Deliver();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<SceneObject> bodyObject;  // the Rigidbody's object when it is not the collider's own
    };
    struct Overlap {
        PairKey key;
        Side a, b;
        bool announced = false;
        bool done = false;  // as a waiting exit: sent or dropped
    };
    struct Contact {
        PairKey key;
        Side a, b;
        Vec3 point, normal, relativeVelocity;
        bool done = false;
    };

    static Side SideOf(Collider& collider);
    static bool Involves(const PairKey& key, uint64_t id) {
        return key.first == id || key.second == id;
    }
    static void SendExit(Overlap& exit);

    std::vector<Overlap> _overlaps;  // sorted by key
    std::vector<Overlap> _exits;     // waiting, in the order they ended
    std::vector<PairKey> _touching;  // sorted
    std::vector<Contact> _collisions;
};

}  // namespace engine::physics_detail
