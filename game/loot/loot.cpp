#include "game/loot/loot.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/nav/navigation.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/core/vfx_manager.h"
#include "game/loot/loot_manager.h"
#include "game/player/player_manager.h"

namespace game {

void Loot::Release() {
    Owner().SetActive(false);
}

bool Loot::CanClaim(const PlayerManager&) const {
    return false;
}

void Loot::OnDisable() {
    if (_poolIndex < 0) return;
    if (LootManager* loot = Game::Loot()) loot->OnPickupFreed(*this);
}

void Loot::Claim(PlayerManager&) {
    Owner().SetActive(false);
    if (_claimVFX.empty()) return;
    if (VFXManager* vfx = Game::VFX()) vfx->Play(_claimVFX, Owner().Position(), CLAIM_VFX_VALUE);
}

void Loot::Drop(engine::Vec3 from, engine::Vec3 target) {
    _start = from;
    const engine::Vec2 scatter = engine::Random::InsideUnitCircle() * _flyRange;
    engine::Vec3 end = target + engine::Vec3(scatter.x, 0, scatter.y);
    // Off the walkable ground (a wall, a pit) it lands where it was aimed. Most points lie on
    // it: a search of the whole landing distance, many times dearer, is only made when the
    // ground is not right there (a point found within the near search is the nearest of all).
    engine::NavHit hit;
    if (engine::Navigation::SamplePosition(end, NEAR_LANDING_SEARCH, hit) ||
        engine::Navigation::SamplePosition(end, LANDING_SEARCH_DISTANCE, hit))
        end = hit.position;
    else
        end = target;
    _end = end + engine::Vec3(0, _heightOffset, 0);

    const float d = glm::distance(_start, _end);
    _arcHeight = d * 0.5f;
    _flightDuration = _flySpeed > 0 ? d / _flySpeed : 0.0f;
    _flightTimer = _flightDuration;
    _attractionSpeed = 0;

    Owner().SetPosition(_start);
    _spinAngle = static_cast<float>(engine::Random::Range(0, 360));
    Owner().SetRotation(engine::Euler(0, _spinAngle, 0));
    Owner().SetActive(true);
}

void Loot::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    if (_flightTimer > 0) {
        _flightTimer -= step;
        const float t = std::clamp(1.0f - _flightTimer / _flightDuration, 0.0f, 1.0f);
        Owner().SetPosition(_start + (_end - _start) * t +
                            engine::kUp * (_flyCurve.Evaluate(t) * _arcHeight));
    } else if (PlayerManager* player = Game::Player()) {
        Attract(*player, step);
        // Claimed: it belongs to the pool again.
        if (!Owner().ActiveSelf()) return;
    }
    if (_roationAnimationSpeed > 0) {
        _spinAngle = std::fmod(_spinAngle + _roationAnimationSpeed, 360.0f);
        Owner().SetRotation(engine::Euler(0, _spinAngle, 0));
    }
}

void Loot::Attract(PlayerManager& player, float step) {
    const game::Character* character = player.Character();
    if (!character || !CanClaim(player)) return;
    const engine::Vec3 body = character->BodySocket();
    const engine::Vec3 position = Owner().Position();
    const float d = glm::distance(position, body);
    if (d < _attractionRange) {
        _attractionSpeed =
            std::min(_attractionSpeed + step * ATTRACTION_ACCELERATION, MAX_ATTRACTION_SPEED);
        if (d > 0)
            Owner().SetPosition(position + (body - position) * (std::min(_attractionSpeed, d) / d));
    }
    if (d < _claimRange) Claim(player);
}

}  // namespace game
