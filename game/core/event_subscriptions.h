#pragma once

#include <functional>
#include <vector>

#include "game/core/game_events.h"

namespace game {

// The listeners an owner holds on the game event bus, released together: by Release, or when the
// owner (which keeps this as a member) goes. Not copied with its owner: a copy subscribes anew.
class EventSubscriptions {
public:
    EventSubscriptions() = default;
    ~EventSubscriptions() { Release(); }
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;

    // Listens to T, which is E unless named.
    template <class T = void, class Owner, class E>
    void Add(Owner* owner, void (Owner::*method)(const E&)) {
        using Event = std::conditional_t<std::is_void_v<T>, E, T>;
        GameEvents::Subscribe<Event>(owner, method);
        _releases.emplace_back([owner, method] { GameEvents::Unsubscribe<Event>(owner, method); });
    }

    void Release() {
        for (const auto& release : _releases) release();
        _releases.clear();
    }
    bool Empty() const { return _releases.empty(); }

private:
    std::vector<std::function<void()>> _releases;
};

}  // namespace game
