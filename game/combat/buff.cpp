/*
 * Implements stat bundles that run on a character for a time. Builder calls fill a buff, Clone
 * makes further ones that share its mod lists, and Apply enters one into the target's list, where
 * Tick counts it down. Ending takes two steps: Remove sets a flag, and RemoveExpired later takes
 * out the flagged buffs together. Mods can change the size of the pools, so adding and removing
 * both read the fill ratios before the list changes and restore them afterwards.
 */
#include "game/combat/buff.h"

#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {

Buff::Buff()
    : _characterMods(std::make_shared<CharacterMods>()),
      _weaponMods(std::make_shared<WeaponMods>()),
      _skillMods(std::make_shared<SkillMods>()) {}

Buff::~Buff() = default;

std::shared_ptr<Buff> Buff::Create() {
    return std::make_shared<Buff>();
}

std::shared_ptr<Buff> Buff::SetPermanent(bool permanent) {
    Permanent = permanent;
    // Needs a buff already owned by a shared_ptr, as Create provides; on any other object
    // shared_from_this throws std::bad_weak_ptr.
    return shared_from_this();
}

std::shared_ptr<Buff> Buff::SetDuration(float seconds) {
    Duration = seconds;
    return shared_from_this();
}

std::shared_ptr<Buff> Buff::AddCharacterStat(CharacterStat stat, float scale) {
    // The list is shared with clones, so a mod added here also changes the stats of copies that
    // are already running.
    _characterMods->push_back(CharacterMod{{CharacterStatMod{stat, scale}}});
    return shared_from_this();
}

std::shared_ptr<Buff> Buff::AddWeaponStat(WeaponStat stat, float scale) {
    WeaponMod mod;
    mod.Trigger = WeaponModTrigger::Permanent;
    mod.WeaponStatMods.push_back(WeaponStatMod{stat, scale});
    _weaponMods->push_back(std::move(mod));
    return shared_from_this();
}

std::shared_ptr<Buff> Buff::Clone() const {
    // The copy is a plain Buff whatever class this is called on. Timers and the removal flag are
    // not copied; Apply sets them.
    auto copy = std::make_shared<Buff>();
    copy->Permanent = Permanent;
    copy->DamageType = DamageType;
    copy->Duration = Duration;
    copy->TickRate = TickRate;
    copy->_characterMods = _characterMods;
    copy->_weaponMods = _weaponMods;
    copy->_skillMods = _skillMods;
    copy->_source = _source;
    copy->_target = _target;
    return copy;
}

float Buff::GetStat(CharacterStat stat) const {
    float sum = 0;
    for (const CharacterMod& m : *_characterMods) sum += m.GetStat(stat);
    return sum;
}

float Buff::GetStat(WeaponStat stat) const {
    float sum = 0;
    for (const WeaponMod& m : *_weaponMods) sum += m.GetStat(stat);
    return sum;
}

float Buff::GetStat(SkillStat stat) const {
    float sum = 0;
    for (const SkillMod& m : *_skillMods) sum += m.GetStat(stat);
    return sum;
}

void Buff::Apply(Character& target, Character* source) {
    _target = &target;
    _source = source;
    // Read before the push, while the old maxima still hold. With 50 of 100 health and a buff that
    // doubles the maximum, the ratio 0.5 becomes 100 of 200.
    const float health = target.HealthPercent();
    const float shield = target.ShieldPercent();
    const float armor = target.ArmorPercent();
    target._buffs.push_back(shared_from_this());
    target.RestoreRatios(health, shield, armor);
    _tickTimer = TickRate;
    _durationTimer = Duration;
    _remove = false;
    GameEvents::Raise(CharacterBuffsChangedEvent(&target));
    // The first periodic effect comes at once, not after TickRate seconds, and after listeners
    // have heard of the new buff.
    OnTick();
}

Buff* Buff::ApplyTyped(Character& target, Character* source) {
    if (Buff* running = Find(typeid(*this), target)) {
        // A refresh resets only the duration of the running buff, from its own Duration; its
        // source and tick timer stay, and this object is not added.
        running->_durationTimer = running->Duration;
        return running;
    }
    Apply(target, source);
    return this;
}

void Buff::Tick(float dt) {
    if (_durationTimer > 0) {
        _durationTimer -= dt;
        // With TickRate 1 and a step of 0.5, two steps run the timer down and the third calls
        // OnTick. Once the duration is used up, a permanent buff stays in the list but no longer
        // gets here.
        if (_tickTimer > 0) {
            _tickTimer -= dt;
        } else {
            OnTick();
            _tickTimer = TickRate;
        }
    } else if (!Permanent) {
        Remove();
    }
}

void Buff::RemoveExpired(std::vector<std::shared_ptr<Buff>>& list, Character& character) {
    bool any = false;
    for (const auto& b : list) any = any || b->_remove;
    // Without this exit the changed event would be raised on each call, even when nothing was
    // removed.
    if (!any) return;
    const float health = character.HealthPercent();
    const float shield = character.ShieldPercent();
    const float armor = character.ArmorPercent();
    // Out of the list first, so that listeners see the list as it will be; the record lives on
    // until every one of them has been told.
    std::vector<std::shared_ptr<Buff>> removed;
    std::erase_if(list, [&](const std::shared_ptr<Buff>& b) {
        if (!b->_remove) return false;
        removed.push_back(b);
        return true;
    });
    for (const auto& b : removed) GameEvents::Raise(BuffRemovedEvent(&character, b.get()));
    character.RestoreRatios(health, shield, armor);
    GameEvents::Raise(CharacterBuffsChangedEvent(&character));
}

Buff* Buff::Find(const std::type_info& kind, const Character& character) {
    for (const auto& b : character.Buffs()) {
        // typeid yields the dynamic class only for a dereferenced polymorphic object, hence the
        // reference. A subclass of the wanted kind does not match.
        const Buff& buff = *b;
        if (typeid(buff) == kind) return b.get();
    }
    return nullptr;
}

int Buff::CountBuffs(const std::type_info& kind, const Character& character) {
    int count = 0;
    for (const auto& b : character.Buffs()) {
        const Buff& buff = *b;
        if (typeid(buff) == kind) ++count;
    }
    return count;
}

void Buff::Hash(engine::Hasher& h) const {
    // The text of a type name is up to the compiler, so hashes are comparable only between builds
    // that agree on it.
    h.Text(typeid(*this).name());
    h.Field(Permanent);
    h.Field(DamageType);
    h.Field(Duration);
    h.Field(TickRate);
    h.Field(_durationTimer);
    h.Field(_tickTimer);
    h.Field(_remove);
    h.Field(Value());
    h.Field(_source);
    for (const CharacterMod& m : *_characterMods) h.Field(m);
    for (const WeaponMod& m : *_weaponMods) h.Field(m);
    for (const SkillMod& m : *_skillMods) h.Field(m);
}

}  // namespace game
