#pragma once

#include "engine/core/component.h"

namespace game {

class Character;

// The one skill of a figure, found among its children. Use succeeds once per cooldown.
class Skill : public engine::Component {
public:
    float Cooldown() const { return _cooldownTimer; }
    // Ready: the cooldown has run out.
    bool CanUse() const { return _cooldownTimer == 0; }
    virtual void SetCooldown(float seconds) { _cooldownTimer = seconds; }
    // False while the skill cools down; otherwise it is used and its cooldown starts.
    virtual bool Use(Character& user);

    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_cooldown", _cooldown);
        v("CooldownTimer", _cooldownTimer);
    }

private:
    float _cooldown = 5;
    float _cooldownTimer = 0;
};

}  // namespace game
