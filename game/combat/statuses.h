#pragma once

#include "game/combat/buff.h"

namespace game {

class Difficulty;

// The elemental statuses and their combinations. Each applies itself when it is created (through
// Create) and refreshes instead of stacking, but for decay, which runs up to five side by side.
struct StatusConstants {
    static constexpr float STATUS_FIRE_DURATION = 5;
    static constexpr float STATUS_FIRE_DAMAGE_SCALE = 0.2f;
    static constexpr float STATUS_ELECTRIC_DURATION = 5;
    static constexpr float STATUS_ELECTRIC_RESISTANCE_SCALE = -0.1f;
    static constexpr float STATUS_CORROSIVE_DURATION = 5;
    static constexpr float STATUS_CORROSIVE_MOVESPEED_SCALE = -0.5f;
    static constexpr int STATUS_DECAY_MAX_STACKS = 5;
    static constexpr float STATUS_DECAY_DURATION = 5;
    static constexpr float STATUS_DECAY_HP_PERCENT = 0.04f;
    static constexpr float STATUS_DECAY_HP_PERCENT_UNIQUE = 0.004f;
    static constexpr float STATUS_EXPLOSION_DURATION = 0.25f;
    static constexpr float STATUS_EXPLOSION_RADIUS = 5;
    static constexpr float STATUS_EXPLOSION_DAMAGE_SCALE = 1;
    static constexpr float STATUS_DISCORD_DURATION = 5;
    static constexpr float STATUS_VFX_TIME = 0.5f;
};

// A status carrying the damage of the hit that caused it.
class StatusBuff : public Buff {
public:
    float Value() const override { return _value; }

protected:
    explicit StatusBuff(float value) : _value(value) {}

private:
    float _value;
};

// A status of one of the three elements. Create applies it (refreshing one already there), plays
// its effect, sets off its combinations with the other elements the target carries and reports
// it, also when it only refreshed. Returns the status now running on the target.
template <class Element>
class ElementStatus : public StatusBuff {
public:
    static Element* Create(Character& target, Character* source, float value);

protected:
    using StatusBuff::StatusBuff;
};

// Burns for a fifth of its value at every tick.
class FireStatus final : public ElementStatus<FireStatus> {
public:
    static constexpr const char* VFX = "VFX_StatusFire";
    explicit FireStatus(float value);

protected:
    void OnTick() override;
};

// Lowers the target's damage resistance.
class ElectricStatus final : public ElementStatus<ElectricStatus> {
public:
    static constexpr const char* VFX = "VFX_StatusElectric";
    explicit ElectricStatus(float value);
};

// Slows the target.
class CorrosiveStatus final : public ElementStatus<CorrosiveStatus> {
public:
    static constexpr const char* VFX = "VFX_StatusCorrosive";
    explicit CorrosiveStatus(float value);
};

extern template class ElementStatus<FireStatus>;
extern template class ElementStatus<ElectricStatus>;
extern template class ElementStatus<CorrosiveStatus>;

// Fire meeting corrosion: one blast on the source's enemies around the target.
class ExplosionStatus final : public StatusBuff {
public:
    explicit ExplosionStatus(float value);
    // Null when the target already carries an explosion.
    static ExplosionStatus* Create(Character& target, Character* source, float value);
};

// Electricity meeting corrosion: a share of the target's max health at every tick.
class DecayStatus final : public StatusBuff {
public:
    DecayStatus();
    // Null at the stack limit.
    static DecayStatus* Create(Character& target, Character* source);

protected:
    void OnTick() override;
};

// Fire meeting electricity: the target becomes everyone's enemy.
class DiscordStatus final : public StatusBuff {
public:
    DiscordStatus();
    // Null on a unique target or one already in discord.
    static DiscordStatus* Create(Character& target, Character* source);
};

// The strength every spawned enemy gains with the difficulty and the stages advanced.
class DifficultyBuff final : public Buff {
public:
    DifficultyBuff(const Difficulty& difficulty, int level);
    // The buff running on the target afterwards (an earlier one is refreshed instead).
    static Buff* Create(Character& target, const Difficulty& difficulty, int level);
};

}  // namespace game
