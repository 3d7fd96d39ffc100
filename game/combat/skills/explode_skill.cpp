/*
 * Runs a delayed area blast: Perform restarts the routine, and Blast fills a ground circle over
 * the delay, then damages the enemies inside the radius at that moment rather than those present
 * at the cast.
 */
#include "game/combat/skills/explode_skill.h"

#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/skills/skill_prop.h"

namespace game {

bool ExplodeSkill::Perform() {
    // A new use cancels a blast still charging, so two routines do not drive the same circle.
    StopAllRoutines();
    StartRoutine(Blast());
    return true;
}

engine::Routine ExplodeSkill::Blast() {
    if (CircleTelegraph* telegraph = _telegraph.Get()) {
        telegraph->Show();
        telegraph->SetRadius(_radius);
    }
    // A zero _delay skips the loop, so the division by it is not reached.
    for (float timer = _delay; timer > 0; timer -= engine::Time::FixedDeltaTime()) {
        if (CircleTelegraph* telegraph = _telegraph.Get())
            telegraph->SetProgress(1 - timer / _delay);
        co_await engine::NextFixedStep{};
    }
    if (CircleTelegraph* telegraph = _telegraph.Get()) telegraph->Hide();
    PlayEffect(_castVFX.Get(), _radius);
    if (!Character()) co_return;
    for (game::Character* c : EnemiesInRadius(Position(), _radius))
        Damage(*c, Vary(_damage, _damageDispersion) * ModedPower(), DamageType::Corrosive);
}

}  // namespace game
