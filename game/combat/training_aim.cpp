/*
 * Finds its character once on waking, then at each fixed step hands it the offset between the two
 * body sockets, not a world position; zero means no target.
 */
#include "game/combat/training_aim.h"

#include "game/combat/character.h"

namespace game {

void TrainingAim::Awake() {
    _character = GetComponent<Character>();
}

void TrainingAim::FixedUpdate() {
    Character* character = _character.Get();
    // A dead character keeps its last target, since the step ends before SetTarget.
    if (!character || character->Dead()) return;
    Character* opponent = _opponent.Get();
    if (character->IsValidEnemyTarget(opponent))
        character->SetTarget(opponent->BodySocket() - character->BodySocket());
    else
        character->SetTarget(engine::Vec3(0));
}

}  // namespace game
