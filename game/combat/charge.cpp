/*
 * Moves a charge's effect on a circle around its character. Setup switches to the effect of the
 * wanted kind, draws a random orbit and replaces the running routine. Orbit then places the object
 * once per fixed step.
 */
#include "game/combat/charge.h"

#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/game_effect.h"

namespace game {
namespace {

float Draw(std::mt19937& random, engine::Vec2 range) {
    // Written as a negation so that equal, reversed or NaN bounds all return x, without advancing
    // the generator.
    if (!(range.y > range.x)) return range.x;
    return std::uniform_real_distribution<float>(range.x, range.y)(random);
}

}  // namespace

void Charge::Setup(ChargeType type, Character& character, std::mt19937& random) {
    _type = type;
    _character = &character;
    for (const View& view : _views)
        if (GameEffect* effect = view.Effect.Get()) effect->Stop();
    // A separate pass, so that when two views share an effect, stopping one cannot undo the start
    // of the other.
    for (const View& view : _views)
        if (GameEffect* effect = view.Effect.Get(); effect && view.Type == type) effect->Play();
    const float radius = Draw(random, _rotationRadius);
    const float speed = Draw(random, _rotationSpeed);
    const float height = Draw(random, _rotationHeight);
    const float d = std::abs(_rotationDeviation);
    const engine::Quat tilt = engine::Euler(Draw(random, {-d, d}), 0, Draw(random, {-d, d}));
    StopRoutine(_orbit);
    _orbit = StartRoutine(Orbit(radius, speed, height, tilt));
}

engine::Routine Charge::Orbit(float radius, float speed, float height, engine::Quat tilt) {
    float angle = 0;
    // The orbit ends by itself once the character is gone.
    while (Character* character = _character.Get()) {
        const float a = glm::radians(angle);
        const engine::Vec3 offset =
            tilt * engine::Vec3(std::cos(a) * radius, height, std::sin(a) * radius);
        Owner().SetPosition(character->BodySocket() + offset);
        angle = std::fmod(angle + speed * engine::Time::FixedDeltaTime(), 360.0f);
        co_await engine::NextFixedStep{};
    }
}

}  // namespace game
