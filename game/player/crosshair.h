#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace game {

struct CharacterDamagedEvent;
struct WeaponFiredEvent;

// The HUD reticle: it grows while the player fires and shows a fading hit marker when the player's
// damage lands. Shots and hits of every other character leave it alone.
class Crosshair final : public engine::Component {
public:
    float Scale() const { return _scale; }

    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_crossHair", _crossHair, engine::kRequired);
        v("_recoilCooldown", _recoilCooldown);
        v("_attackSpeed", _attackSpeed);
        v("_releaseSpeed", _releaseSpeed);
        v("_size", _size);
        v("_minScale", _minScale);
        v("_maxScale", _maxScale);
        v("_hitmark", _hitmark, engine::kRequired);
        v("_hitmarkTime", _hitmarkTime);
    }

private:
    void OnWeaponFired(const WeaponFiredEvent& e);
    void OnCharacterDamaged(const CharacterDamagedEvent& e);

    engine::Ref<engine::UIRect> _crossHair;
    float _recoilCooldown = 0.25f;
    float _attackSpeed = 5.0f;
    float _releaseSpeed = 2.0f;
    float _size = 100.0f;
    float _minScale = 1.0f;
    float _maxScale = 5.0f;
    engine::Ref<engine::CanvasGroup> _hitmark;
    float _hitmarkTime = 0.2f;

    float _scale = 1.0f;
    float _recoilTimer = 0;
    float _hitmarkTimer = 0;
};

}  // namespace game
