/*
 * Drives the reticle's size and the hit marker's opacity from two countdown timers. Shot and
 * damage events caused by the player's character only rearm a timer; FixedUpdate counts both down,
 * eases the scale toward its maximum or minimum and fades the marker.
 */
#include "game/player/crosshair.h"

#include <algorithm>

#include "engine/time/time.h"
#include "game/core/events/combat_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"
#include "game/player/player_manager.h"

namespace game {
namespace {
bool IsPlayer(const Character* character) {
    const PlayerManager* player = Game::Player();
    return player && player->IsPlayerCharacter(character);
}
}  // namespace

void Crosshair::Start() {
    _scale = 1.0f;
    if (_hitmark) _hitmark->SetAlpha(0);
    GameEvents::Subscribe<WeaponFiredEvent>(this, &Crosshair::OnWeaponFired);
    GameEvents::Subscribe<CharacterDamagedEvent>(this, &Crosshair::OnCharacterDamaged);
}

void Crosshair::OnWeaponFired(const WeaponFiredEvent& e) {
    if (IsPlayer(e.Character)) _recoilTimer = _recoilCooldown;
}

void Crosshair::OnCharacterDamaged(const CharacterDamagedEvent& e) {
    if (IsPlayer(e.Source)) _hitmarkTimer = _hitmarkTime;
}

void Crosshair::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    if (_recoilTimer > 0) {
        // With the defaults and a 0.02 s step, a tenth of the gap closes: scale 1 becomes 1.4.
        _scale += (_maxScale - _scale) * std::clamp(_attackSpeed * step, 0.0f, 1.0f);
        _recoilTimer -= step;
    } else {
        _scale += (_minScale - _scale) * std::clamp(_releaseSpeed * step, 0.0f, 1.0f);
    }
    if (_crossHair) _crossHair->SetSizeDelta(engine::Vec2(_size * _scale));

    float opacity = 0;
    if (_hitmarkTimer > 0) {
        // Opacity is the share of time left, so 0.05 s of 0.2 s shows as 0.25.
        opacity = _hitmarkTime > 0 ? std::clamp(_hitmarkTimer / _hitmarkTime, 0.0f, 1.0f) : 0.0f;
        _hitmarkTimer -= step;
    }
    if (_hitmark) _hitmark->SetAlpha(opacity);
}

}  // namespace game
