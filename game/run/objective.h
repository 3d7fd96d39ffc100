#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class Character;
struct CharacterDiedEvent;

// A goal the current stage asks of the player. It completes when its count reaches the required
// amount exactly, finishes itself then (dropping its listeners and raising the disposed event),
// and the objective manager removes it on its next fixed step.
class Objective {
public:
    Objective(std::string info, int requiredAmount);
    virtual ~Objective();
    Objective(const Objective&) = delete;
    Objective& operator=(const Objective&) = delete;

    std::string Info;
    int RequiredAmount = 0;
    int CurrentAmount = 0;
    engine::Vec3 Position{0};

    bool Completed() const { return CurrentAmount == RequiredAmount; }

    // Fixed-step work, called only while not completed.
    virtual void Tick() {}
    // Called by the objective itself once it is complete.
    virtual void Finish();
    // Drops the event registrations.
    virtual void Release() {}

protected:
    // Sets the count, raising progress, and completion when reached (then finishes).
    void Advance(int amount);
};

// Reach a place: the character's body point comes within the radius of the position.
class ReachObjective final : public Objective {
public:
    ReachObjective(Character* character, engine::Vec3 position, float radius);
    void Tick() override;
    float Distance() const { return _distance; }
    float Radius() const { return _radius; }

private:
    engine::Ref<Character> _character;
    float _radius;
    float _distance = 0;
};

// Kill a number of enemies: any enemy's death counts, not only the wave's.
class KillEnemiesObjective final : public Objective {
public:
    explicit KillEnemiesObjective(int count);
    ~KillEnemiesObjective() override;
    void Release() override;

private:
    void OnCharacterDied(const CharacterDiedEvent& e);
    bool _subscribed = false;
};

// Kill one character, the boss.
class KillBossObjective final : public Objective {
public:
    explicit KillBossObjective(Character* target);
    ~KillBossObjective() override;
    void Release() override;

private:
    void OnCharacterDied(const CharacterDiedEvent& e);
    engine::Ref<Character> _target;
    bool _subscribed = false;
};

}  // namespace game
