/*
 * Drives three boss casts as routines on fixed-step time: a timed summoning, a charge phase
 * guarded by a pillar, and rounds of falling spheres. The two summoning casts each own a Minions
 * roster, which Spawn fills and the death event or KillAll empties. Characters and props can
 * vanish while a routine waits, so they are looked up again after a wait instead of being kept as
 * raw pointers. Props also carry a claim number taken at the start, and a routine leaves a prop
 * alone once that claim no longer holds.
 */
#include "game/combat/skills/boss_skills.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/reflect/instantiate.h"
#include "engine/time/time.h"
#include "game/combat/ai.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/skill_camera.h"
#include "game/core/events/combat_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"
#include "game/loot/drop_table.h"
#include "game/loot/loot_manager.h"

namespace game {

namespace {
constexpr float ENEMY_SEARCH = 50;
constexpr float SPHERE_RETIRE_DELAY = 1;
constexpr float EXPLOSION_SHAKE = 0.3f;

// The owner's AI enemy, else its nearest valid enemy in a wide reach.
game::Character* EnemyOf(const Skill& skill, const AI* ai) {
    // The AI's own target wins, so a minion joins the fight its boss is already in; the radius
    // search runs only without one.
    if (ai && ai->Enemy()) return ai->Enemy();
    const game::Character* owner = skill.Character();
    if (!owner) return nullptr;
    std::vector<game::Character*> found =
        skill.EnemiesInRadius(owner->Owner().Position(), ENEMY_SEARCH);
    return skill.ClosestEnemy(found, ENEMY_SEARCH);
}
}  // namespace

// --- Minions.

Minions::Minions() {
    // The subscription holds this object's address, which is why the destructor has to undo it and
    // the class can't be copied.
    GameEvents::Subscribe<CharacterDiedEvent>(this, &Minions::OnDied);
}

Minions::~Minions() {
    GameEvents::Unsubscribe<CharacterDiedEvent>(this, &Minions::OnDied);
}

game::Character* Minions::Spawn(const game::Character& prefab, engine::Vec3 point,
                                engine::Quat rotation, game::Character* enemy) {
    engine::SceneObject* copy = engine::Instantiate(prefab.Owner(), point, rotation);
    game::Character* minion = copy->GetComponent<game::Character>();
    if (!minion) return nullptr;
    // Only recorded minions can be ended by KillAll or drop loot in OnDied, so this comes before
    // the AI gets its order.
    _alive.emplace_back(minion);
    if (AI* ai = copy->GetComponentInChildren<AI>(true); ai && enemy) ai->Chase(enemy);
    return minion;
}

void Minions::KillAll() {
    std::vector<engine::Ref<game::Character>> alive;
    // Emptying the list first means a death event raised by Kill finds nothing in OnDied: the
    // loop's vector isn't changed under it, and minions ended this way leave no drop.
    alive.swap(_alive);
    for (const auto& ref : alive)
        if (game::Character* c = ref.Get(); c && !c->Dead()) c->Kill();
}

size_t Minions::Alive() const {
    return static_cast<size_t>(std::count_if(_alive.begin(), _alive.end(),
                                             [](const auto& r) { return r.Get() && !r->Dead(); }));
}

// Hears of deaths across the game, so a character that isn't on the roster is ignored. Erasing the
// entry before the drop keeps one minion from paying out twice.
void Minions::OnDied(const CharacterDiedEvent& e) {
    auto it = std::find_if(_alive.begin(), _alive.end(),
                           [&](const auto& r) { return r.Get() == e.Character; });
    if (it == _alive.end()) return;
    _alive.erase(it);
    if (_drop)
        if (LootManager* loot = Game::Loot()) loot->Drop(e.Character->BodySocket(), *_drop);
}

// --- Summon.

bool SummonSkill::Perform() {
    // Ends the previous use completely: its minions go without loot, and a Cast still waiting
    // between spawns can't add more to the new group.
    _minions.KillAll();
    StopAllRoutines();
    StartRoutine(Cast());
    return true;
}

void SummonSkill::OnDestroy() {
    // The roster stays subscribed until it is destroyed, so clearing the table keeps later deaths
    // from reading it.
    _minions.SetDrop(nullptr);
    Skill::OnDestroy();
}

engine::Routine SummonSkill::Cast() {
    _minions.SetDrop(_summonDrop.Get());
    if (AI* ai = HoldingAI(_ai)) ai->Wait(_castTime);
    AnimatorTrigger(_castAnimation);
    co_await engine::WaitFixedSeconds{_castVFXDelay};
    PlayEffect(_castVFX.Get());
    // Waits out the rest of the cast. With the defaults the effect plays at 0.2 s, this waits 0.8
    // s, and the first minion comes at 1.2 s. A delay longer than the cast gives zero instead of a
    // negative wait.
    co_await engine::WaitFixedSeconds{std::max(0.0f, _castTime - _castVFXDelay)};
    for (const Summon& entry : _summons)
        for (int i = 0; i < entry.Count; ++i) {
            co_await engine::WaitFixedSeconds{_summonDelay};
            // Fetched anew for each minion, because the boss may have died during the delay; that
            // ends the whole cast, not just this entry.
            game::Character* owner = Character();
            const game::Character* prefab = entry.Character.Get();
            if (!owner || owner->Dead() || !prefab) co_return;
            const float angle = engine::Random::Range(0.0f, 360.0f);
            const float distance = Vary(_summonRadius, _summonRadiusDispersion);
            // Turns the forward axis by a random angle and stretches it to the distance, giving a
            // point on a ring around the boss, then moves it onto the navigation mesh.
            const engine::Vec3 point =
                PointOnNavMesh(owner->Owner().Position() +
                               engine::AngleAxis(angle, engine::kUp) * engine::kForward * distance);
            PlayEffectAt(_summonVFX.Get(), point);
            _minions.Spawn(*prefab, point, owner->Owner().Rotation(),
                           EnemyOf(*this, HoldingAI(_ai)));
        }
}

// --- Antimatter shield.

bool AntimatterShieldSkill::Perform() {
    // Refuses while a phase runs, before any routine is stopped, so the running phase keeps its
    // own way to EndPhase.
    if (_phase || !_pillar.Get()) {
        ResetCooldown();
        return false;
    }
    StopAllRoutines();
    StartRoutine(Phase());
    return true;
}

void AntimatterShieldSkill::OnDestroy() {
    // A phase cut short by destruction never reaches its last line, so its buff, minions and props
    // are cleared here.
    EndPhase();
    Skill::OnDestroy();
}

engine::Routine AntimatterShieldSkill::Phase() {
    game::Character* owner = Character();
    // EndPhase does nothing while this is false, so it is set before anything that needs undoing.
    _phase = true;
    _minions.SetDrop(_summonDrop.Get());
    if (AI* ai = HoldingAI(_ai)) ai->Wait(_chargePhaseTime);

    // Taken before the warp, so both spawn offsets are measured from the same spot.
    const engine::Vec3 centre = owner->Owner().Position();
    engine::Vec3 bossPoint = centre;
    engine::Vec3 pillarPoint = centre + owner->Owner().Forward() * 3.0f;
    if (!_pillarSpawns.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(_pillarSpawns.size()));
        bossPoint = PointOnNavMesh(centre + _pillarSpawns[i]);
        // The pillar takes the next spot, wrapping round: with 3 spots and i = 2 it gets spot 0,
        // never the boss's own index. With a single spot it stays 3 units ahead of where the cast
        // began.
        if (_pillarSpawns.size() > 1)
            pillarPoint = PointOnNavMesh(centre + _pillarSpawns[(i + 1) % _pillarSpawns.size()]);
    }
    owner->Warp(bossPoint, owner->Owner().Rotation());
    // The pillar joins the roster too: it counts in AliveMinions, drops from the table when
    // killed, and goes with KillAll. The null enemy leaves it without a chase order.
    _pillarCopy = _minions.Spawn(*_pillar.Get(), pillarPoint, engine::kIdentity, nullptr);
    _protection =
        Buff::Create()->SetPermanent(true)->AddCharacterStat(CharacterStat::Invincibility, 1);
    _protection->Apply(*owner);
    if (const SkillProp* prefab = _link.Get()) {
        SkillProp* link = Get(*prefab);
        _linkClaim = link->Claim();
        _linkCopy = link;
        link->Place(pillarPoint, engine::kIdentity);
    }
    if (const SkillProp* prefab = _shield.Get()) {
        SkillProp* shield = Get(*prefab);
        _shieldClaim = shield->Claim();
        _shieldCopy = shield;
        shield->Place(owner->BodySocket(), engine::kIdentity);
    }

    float nextSummon = 0;
    int summoned = 0;
    bool broken = false;
    for (float elapsed = 0; elapsed < _chargePhaseTime; elapsed += engine::Time::FixedDeltaTime()) {
        owner = Character();
        if (!owner || owner->Dead()) break;
        game::Character* pillar = _pillarCopy.Get();
        // A pillar that is gone counts as broken just like a dead one, and is checked before the
        // props and summons so none of them act on it.
        if (!pillar || pillar->Dead()) {
            broken = true;
            break;
        }
        if (SkillProp* shield = _shieldCopy.Get(); shield && shield->Claimed(_shieldClaim)) {
            shield->Owner().SetPosition(owner->BodySocket());
            shield->Owner().SetLocalScale(
                engine::Vec3(_shieldScaleCurve.Evaluate(elapsed / _chargePhaseTime)));
        }
        if (SkillProp* link = _linkCopy.Get(); link && link->Claimed(_linkClaim)) {
            const engine::Vec3 from = pillar->BodySocket();
            const engine::Vec3 to = owner->BodySocket();
            // Sits at the pillar, faces the boss and stretches along z by the gap: at 6 units
            // apart the scale is (1, 1, 6).
            link->Owner().SetPositionAndRotation(from, engine::LookRotation(to - from));
            link->Owner().SetLocalScale({1, 1, glm::distance(from, to)});
        }
        // Starts at 0 and advances by a fixed rate, so the defaults call minions at about 0, 1 and
        // 2 seconds, at most one per step.
        if (const game::Character* prefab = _summon.Get();
            prefab && summoned < _summonCount && elapsed >= nextSummon) {
            const engine::Vec2 p = engine::Random::InsideUnitCircle() * _summonRadius;
            _minions.Spawn(*prefab,
                           PointOnNavMesh(owner->Owner().Position() + engine::Vec3(p.x, 0, p.y)),
                           owner->Owner().Rotation(), EnemyOf(*this, HoldingAI(_ai)));
            ++summoned;
            nextSummon += _summonRate;
        }
        co_await engine::NextFixedStep{};
    }
    owner = Character();
    // A broken pillar cancels the blast; only a boss that outlives the full time sets it off, and
    // a dead one gets neither effect.
    if (broken) {
        if (owner) PlayEffectAt(_breakVFX.Get(), owner->BodySocket());
    } else if (owner && !owner->Dead()) {
        PlayEffectAt(_explosionVFX.Get(), owner->BodySocket(), _explosionRadius);
        SkillCamera::ShakeCurrent(EXPLOSION_SHAKE);
        StrikeArea(owner->Owner().Position(), _explosionRadius, _explosionDamage, 0,
                   DamageType::Base);
    }
    EndPhase();
}

// Reached from both the end of Phase and OnDestroy; the flag makes a second call harmless.
void AntimatterShieldSkill::EndPhase() {
    if (!_phase) return;
    _phase = false;
    if (_protection) _protection->Remove();
    _protection.reset();
    _minions.KillAll();
    _pillarCopy = nullptr;
    // The props are hidden only while the claim still holds, since otherwise they may already
    // serve another use.
    if (SkillProp* link = _linkCopy.Get(); link && link->Claimed(_linkClaim))
        link->Owner().SetActive(false);
    if (SkillProp* shield = _shieldCopy.Get(); shield && shield->Claimed(_shieldClaim))
        shield->Owner().SetActive(false);
}

// --- Disintegration spheres.

bool DisintegrationSpheresSkill::Perform() {
    StopAllRoutines();
    StartRoutine(Loops());
    return true;
}

engine::Routine DisintegrationSpheresSkill::Loops() {
    for (int loop = 0; loop < _spawnLoops; ++loop) {
        const game::Character* owner = Character();
        const SkillProp* prefab = _sphere.Get();
        if (!owner || owner->Dead() || !prefab) co_return;
        // Read again each round, so the layout follows a boss that has moved or turned since the
        // last one.
        const engine::Vec3 centre = owner->Owner().Position();
        const engine::Quat facing = owner->Owner().Rotation();
        for (const engine::Vec3& offset : _spaws) {
            SkillProp* sphere = Get(*prefab);
            const uint32_t claim = sphere->Claim();
            sphere->Place(centre + facing * offset + engine::kUp * _spawnHeight, engine::kIdentity);
            // Each sphere falls in its own routine, so the next round doesn't wait for it to land.
            StartRoutine(Drop(sphere, claim));
        }
        co_await engine::WaitFixedSeconds{_loopDelay};
    }
}

engine::Routine DisintegrationSpheresSkill::Drop(engine::Ref<SkillProp> sphereRef, uint32_t claim) {
    float fall = 0;
    for (float elapsed = 0; elapsed < _lifeTime; elapsed += engine::Time::FixedDeltaTime()) {
        SkillProp* sphere = sphereRef.Get();
        if (!sphere || !sphere->Claimed(claim)) co_return;
        const float dt = engine::Time::FixedDeltaTime();
        fall += _gravity * dt;
        const engine::Vec3 at = sphere->Owner().Position();
        // Looks ahead by this step's travel plus a small margin and stops before moving, so the
        // sphere can't pass through the ground. At speed 5 and a 0.02 s step it probes 0.15 and
        // would move 0.1.
        if (ObstacleDistance(at, -engine::kUp, fall * dt + 0.05f) < fall * dt + 0.05f) break;
        sphere->Owner().SetPosition(at - engine::kUp * fall * dt);
        co_await engine::NextFixedStep{};
    }
    // Reached on landing or when the lifetime runs out, so a sphere that meets no ground still
    // bursts where it is.
    SkillProp* sphere = sphereRef.Get();
    if (!sphere || !sphere->Claimed(claim)) co_return;
    // Only the view is hidden; the prop itself is kept for the retire delay after the impact
    // plays.
    sphere->SetViewActive(false);
    sphere->PlayImpact(_damageRadius);
    StrikeArea(sphere->Owner().Position(), _damageRadius, _damage, _damageDispersion,
               DamageType::Base);
    co_await RetireProp(sphereRef, claim, SPHERE_RETIRE_DELAY);
}

}  // namespace game
