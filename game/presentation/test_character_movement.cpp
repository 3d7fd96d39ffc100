/*
 * Moves the character found on its own object by setting position and rotation directly, one step
 * per fixed update.
 */
#include "game/presentation/test_character_movement.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/combat/character.h"

namespace game {

void TestCharacterMovement::Start() {
    _character = GetComponent<Character>();
    if (!_character)
        engine::LogWarning("[TestCharacterMovement] '{}' has no character to move", Owner().Path());
}

void TestCharacterMovement::FixedUpdate() {
    Character* character = _character.Get();
    if (!character) return;
    engine::SceneObject& o = character->Owner();
    // The step follows the old facing and the turn comes after; steps of 0.4 at 3 degrees give a
    // radius of about 7.6 units.
    o.SetPosition(o.Position() + o.Forward() * STEP_DISTANCE);
    o.SetRotation(o.Rotation() * engine::AngleAxis(STEP_TURN, engine::kUp));
}

}  // namespace game
