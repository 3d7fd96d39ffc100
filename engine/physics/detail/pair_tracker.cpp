/*
 * Compares the pairs of this step with those of the last and queues the differences, which Deliver
 * then sends to the listeners. Overlaps and contacts are kept sorted by pair key, which the merge
 * and the binary searches rely on. Listeners may remove colliders while they are being notified,
 * so records hold Refs, loops go by index, and entries are marked as sent before the call.
 */
#include "engine/physics/detail/pair_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/detail/listener_dispatch.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {
namespace {

// Notifies the listeners of one side about the other, as long as the other still exists.
template <class Side, class F>
void NotifySide(const Side& side, const Ref<Collider>& other, F&& notify) {
    // Looked up anew for each listener, since the one before may have destroyed the other
    // collider.
    auto call = [&](PhysicsListener& listener) {
        if (Collider* o = other.Get()) notify(listener, *o);
    };
    if (Collider* c = side.collider.Get()) NotifyListeners(c->Owner(), call);
    if (SceneObject* body = side.bodyObject.Get()) NotifyListeners(*body, call);
}

}  // namespace

ColliderPair::ColliderPair(Collider& x, Collider& y) : a(&x), b(&y) {
    // Either argument order gives the same pair, so repeats compare equal: ids 9 and 4 are stored
    // as 4 and 9.
    if (y.InstanceId() < x.InstanceId()) std::swap(a, b);
}

PairKey ColliderPair::Key() const {
    return {a->InstanceId(), b->InstanceId()};
}

PairTracker::Side PairTracker::SideOf(Collider& collider) {
    Side side{Ref<Collider>(&collider), {}};
    Rigidbody* body = collider.AttachedRigidbody();
    // Left empty when the body sits on the collider's own object, whose listeners would otherwise
    // be called twice.
    if (body && body->OwnerPtr() != collider.OwnerPtr()) side.bodyObject = body->OwnerPtr();
    return side;
}

void PairTracker::UpdateTriggers(std::vector<ColliderPair> overlaps) {
    auto byKey = [](const ColliderPair& x, const ColliderPair& y) { return x.Key() < y.Key(); };
    std::sort(overlaps.begin(), overlaps.end(), byKey);
    // Two objects can report the same pair; sorting has put such repeats side by side, as
    // std::unique needs.
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end(),
                               [](auto& x, auto& y) { return x.Key() == y.Key(); }),
                   overlaps.end());

    std::vector<Overlap> next;
    next.reserve(overlaps.size());
    size_t i = 0, j = 0;
    // Merges two sorted lists. With {1,2} and {1,5} before and {1,5} and {2,3} now, {1,2} ends,
    // {1,5} stays and {2,3} is new.
    while (i < _overlaps.size() || j < overlaps.size()) {
        bool oldFirst =
            j == overlaps.size() || (i < _overlaps.size() && _overlaps[i].key < overlaps[j].Key());
        if (oldFirst) {
            // An overlap that ends before its enter was sent goes without an exit.
            if (_overlaps[i].announced) _exits.push_back(std::move(_overlaps[i]));
            ++i;
        } else if (i == _overlaps.size() || overlaps[j].Key() < _overlaps[i].key) {
            next.push_back({overlaps[j].Key(), SideOf(*overlaps[j].a), SideOf(*overlaps[j].b)});
            ++j;
        } else {
            // The old record moves over with its `announced` flag, so a lasting overlap sends no
            // second enter.
            next.push_back(std::move(_overlaps[i]));
            ++i;
            ++j;
        }
    }
    _overlaps = std::move(next);
}

void PairTracker::UpdateContacts(std::vector<ContactReport> contacts) {
    // The deepest point of each pair speaks for it.
    std::sort(contacts.begin(), contacts.end(), [](const ContactReport& x, const ContactReport& y) {
        auto kx = x.pair.Key(), ky = y.pair.Key();
        // Penetration is negative, so the deepest point comes first in its pair: -0.02 before
        // 0.001.
        return kx != ky ? kx < ky : x.distance < y.distance;
    });
    std::vector<PairKey> touching;
    touching.reserve(contacts.size());
    for (const ContactReport& c : contacts) {
        PairKey key = c.pair.Key();
        if (!touching.empty() && touching.back() == key) continue;
        touching.push_back(key);
        // `_touching` still holds the last step here and is replaced only after the loop; a pair
        // found in it is no new collision.
        if (!std::binary_search(_touching.begin(), _touching.end(), key))
            _collisions.push_back(
                {key, SideOf(*c.pair.a), SideOf(*c.pair.b), c.point, c.normal, c.relativeVelocity});
    }
    _touching = std::move(touching);
}

void PairTracker::EndPairsOf(const Collider& collider) {
    const uint64_t id = collider.InstanceId();
    // Stable, so the overlaps that stay remain sorted by key.
    auto ended = std::stable_partition(_overlaps.begin(), _overlaps.end(),
                                       [&](const Overlap& o) { return !Involves(o.key, id); });
    for (auto it = ended; it != _overlaps.end(); ++it)
        if (it->announced) _exits.push_back(std::move(*it));
    _overlaps.erase(ended, _overlaps.end());
    // If the collider returns and still touches, that counts as a new collision.
    std::erase_if(_touching, [&](const PairKey& key) { return Involves(key, id); });
    // Marked, not erased: Deliver may be walking this list when a listener removes a collider.
    for (Contact& c : _collisions)
        if (Involves(c.key, id)) c.done = true;
}

void PairTracker::SendExit(Overlap& exit) {
    auto leave = [](PhysicsListener& listener, Collider& other) { listener.OnTriggerExit(other); };
    NotifySide(exit.a, exit.b.collider, leave);
    NotifySide(exit.b, exit.a.collider, leave);
}

void PairTracker::DeliverExitsOf(const Collider& collider) {
    const uint64_t id = collider.InstanceId();
    // Indexed: a listener may end more overlaps, which appends to the list.
    for (size_t i = 0; i < _exits.size(); ++i) {
        if (_exits[i].done || !Involves(_exits[i].key, id)) continue;
        // Marked first, so that a nested call can't send it twice, and copied, because a growing
        // list would move the entry during the calls.
        _exits[i].done = true;
        Overlap exit = _exits[i];
        SendExit(exit);
    }
}

void PairTracker::Deliver() {
    std::stable_sort(_exits.begin(), _exits.end(),
                     [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
    // The size is read on each pass, so exits that listeners add meanwhile are sent too, after the
    // sorted ones.
    for (size_t i = 0; i < _exits.size(); ++i) {
        if (_exits[i].done) continue;
        _exits[i].done = true;
        Overlap exit = _exits[i];
        SendExit(exit);
    }
    _exits.clear();

    // Listeners can shrink `_overlaps`, so the keys are copied first and each is looked up again
    // before its enter is sent.
    std::vector<PairKey> entering;
    for (const Overlap& o : _overlaps)
        if (!o.announced) entering.push_back(o.key);
    for (const PairKey& key : entering) {
        auto it = std::lower_bound(_overlaps.begin(), _overlaps.end(), key,
                                   [](const Overlap& o, const PairKey& k) { return o.key < k; });
        if (it == _overlaps.end() || it->key != key || it->announced) continue;
        // Set before the calls: if a listener ends this overlap, EndPairsOf then queues its exit,
        // which waits for the next Deliver or DeliverExitsOf.
        it->announced = true;
        Overlap enter = *it;
        auto meet = [](PhysicsListener& listener, Collider& other) {
            listener.OnTriggerEnter(other);
        };
        NotifySide(enter.a, enter.b.collider, meet);
        NotifySide(enter.b, enter.a.collider, meet);
    }

    for (size_t i = 0; i < _collisions.size(); ++i) {
        if (_collisions[i].done) continue;
        _collisions[i].done = true;
        Contact c = _collisions[i];
        NotifySide(c.a, c.b.collider, [&](PhysicsListener& listener, Collider& other) {
            listener.OnCollisionEnter(Collision{&other, c.point, c.normal, c.relativeVelocity});
        });
        NotifySide(c.b, c.a.collider, [&](PhysicsListener& listener, Collider& other) {
            // Side b sees the contact mirrored: a normal of (0, 1, 0) for a is (0, -1, 0) for b.
            listener.OnCollisionEnter(Collision{&other, c.point, -c.normal, -c.relativeVelocity});
        });
    }
    _collisions.clear();
}

}  // namespace engine::physics_detail
