#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "game/core/game_event.h"

namespace game {

// The game's synchronous, typed event bus. Raise calls every listener of the event's static type
// before it returns. Subscriptions made or dropped while any delivery is running are queued and
// applied, additions first, when the outermost Raise ends, so a delivery always walks a list that
// cannot change under it.
//
// A listener is an object and one of its member functions; the pair is its identity, so the
// callback a component subscribed with is the one it unsubscribes with. A listener that is an
// engine object is dropped once that object is destroyed, even if it never unsubscribed: managers
// never do, and a destroyed one must not be called.
//
// Main thread only.
class GameEvents {
public:
    template <class T, class Owner, class E>
    static void Subscribe(std::type_identity_t<Owner>* owner, void (Owner::*method)(const E&)) {
        CheckTypes<T, E>();
        Change(true, Slot<T>(), MakeListener<T, Owner, E>(owner, method));
    }

    template <class T, class Owner, class E>
    static void Unsubscribe(std::type_identity_t<Owner>* owner, void (Owner::*method)(const E&)) {
        CheckTypes<T, E>();
        Change(false, Slot<T>(), MakeListener<T, Owner, E>(owner, method));
    }

    // The key is T, the static type of the argument: a subclass raised as itself reaches none of
    // its base class's listeners.
    template <class T>
    static void Raise(const T& event) {
        static_assert(std::is_base_of_v<GameEvent, T>);
        ListenerList* list = s_lists<T>;
        if (!list) return;
        DeliveryScope scope;
        for (const Listener& listener : list->listeners) {
            if (listener.Alive())
                listener.invoke(listener.object, listener.method, event);
            else
                MarkDead(*list);
        }
    }

    // Whether T has a listener list; one is made by the first subscription and kept for good.
    template <class T>
    static bool HasList() {
        return s_lists<T> != nullptr;
    }
    // Listeners of T that would be called now.
    template <class T>
    static size_t ListenerCount() {
        return s_lists<T> ? s_lists<T>->LiveCount() : 0;
    }
    static int RaisingDepth() { return s_depth; }

private:
    // Room for any member-function pointer of a class without virtual bases.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Invoke = void (*)(void* object, const MethodBytes& method, const GameEvent& event);

    struct Listener {
        void* object = nullptr;
        MethodBytes method{};
        Invoke invoke = nullptr;
        std::shared_ptr<engine::Liveness> life;  // engine objects only

        bool Alive() const { return !life || life->target; }
        // The liveness too: a removal queued by a destroyed object must not take out a new
        // object that got its address meanwhile.
        bool SameAs(const Listener& other) const {
            return object == other.object && invoke == other.invoke && method == other.method &&
                   life == other.life;
        }
    };

    struct ListenerList {
        std::vector<Listener> listeners;
        bool hasDead = false;
        size_t LiveCount() const;
    };

    struct DeliveryScope {
        DeliveryScope() { ++s_depth; }
        // Also runs when a listener throws: the depth comes back and the queued changes are kept.
        ~DeliveryScope() { EndDelivery(); }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;
    };

    template <class T, class E>
    static constexpr void CheckTypes() {
        static_assert(std::is_base_of_v<GameEvent, T>, "events derive from GameEvent");
        static_assert(std::is_base_of_v<E, T>, "the listener must take the event it subscribes to");
    }

    template <class T, class Owner, class E>
    static Listener MakeListener(Owner* owner, void (Owner::*method)(const E&)) {
        static_assert(sizeof(method) <= sizeof(MethodBytes));
        Listener listener;
        listener.object = static_cast<void*>(owner);
        std::memcpy(listener.method.data(), &method, sizeof(method));
        listener.invoke = &Call<T, Owner, E>;
        if constexpr (std::is_base_of_v<engine::Object, Owner>)
            listener.life = static_cast<engine::Object*>(owner)->Life();
        return listener;
    }

    template <class T, class Owner, class E>
    static void Call(void* object, const MethodBytes& bytes, const GameEvent& event) {
        void (Owner::*method)(const E&);
        std::memcpy(&method, bytes.data(), sizeof(method));
        (static_cast<Owner*>(object)->*method)(static_cast<const T&>(event));
    }

    // One list per event type, found without a lookup; constant-initialised, so usable at any time.
    template <class T>
    static inline ListenerList* s_lists = nullptr;

    template <class T>
    static ListenerList** Slot() {
        return &s_lists<T>;
    }

    struct PendingChange {
        ListenerList** slot;
        Listener listener;
    };
    struct Queues {
        std::vector<PendingChange> additions;
        std::vector<PendingChange> removals;
        std::vector<ListenerList*> withDead;  // lists to prune when the deliveries are over
    };
    static Queues& Pending();

    static void Change(bool add, ListenerList** slot, Listener listener);
    static void AddNow(ListenerList** slot, const Listener& listener);
    static void RemoveNow(ListenerList** slot, const Listener& listener);
    static void MarkDead(ListenerList& list);
    static void EndDelivery();

    static inline int s_depth = 0;
};

}  // namespace game
