#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/physics_listener.h"

namespace game {

class Character;

// A trigger volume that can be switched on and off. While active, a character coming in raises
// PlayerTriggerEnteredEvent, and the player's own character coming in runs OnPlayerEnterTrigger:
// once per entry, however many of its colliders cross the volume. An inactive one fires nothing.
class PlayerTrigger final : public engine::Component, public engine::PhysicsListener {
public:
    using Callback = std::function<void()>;

    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    // Callbacks run in the order they were bound.
    void BindPlayerEnter(Callback callback) { _onPlayerEnter.push_back(std::move(callback)); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    template <class V>
    void Visit(V& v) {
        v("_active", _active);
    }

private:
    struct Inside {
        engine::Ref<Character> character;
        int colliders = 0;
    };
    Inside* Find(const Character* character);

    bool _active = false;
    std::vector<Inside> _inside;
    std::vector<Callback> _onPlayerEnter;
};

}  // namespace game
