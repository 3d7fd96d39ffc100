#pragma once

#include <optional>

#include "engine/core/math.h"

namespace game {

// What skills need of the follow camera: a shake and the look direction the player aims along.
// The camera registers itself while it runs; without one, shakes go nowhere and skills of the
// player's character throw along the character's own forward axis.
class SkillCamera {
public:
    virtual ~SkillCamera() = default;
    virtual void Shake(float strength) = 0;
    virtual engine::Vec3 Forward() const = 0;

    static void Register(SkillCamera* camera) { _current = camera; }
    static void Unregister(SkillCamera* camera) {
        if (_current == camera) _current = nullptr;
    }
    static void ShakeCurrent(float strength) {
        if (_current) _current->Shake(strength);
    }
    static std::optional<engine::Vec3> CurrentForward() {
        if (!_current) return std::nullopt;
        return _current->Forward();
    }

private:
    static inline SkillCamera* _current = nullptr;
};

}  // namespace game
