/*
 * Helps the player aim. Each fixed step measures how far the camera moved, refreshes the nearby
 * targets when a timer has run out, scores those under the view ray, picks the best and feeds the
 * camera's look input. The steps hand over through member fields: candidates become scored
 * entries, one becomes the chosen target, and that gives a turn scale and a drift compensation
 * which FeedLook mixes with the player's input. FixedUpdate must keep this order, since each step
 * reads what the one before it left.
 */
#include "game/player/aim_assist.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/core/game.h"
#include "game/persistence/profile_manager.h"
#include "game/player/camera_controller.h"
#include "game/player/input_manager.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

// A very short vector gives zero instead of being divided by its length, so no NaN reaches the
// scores.
engine::Vec3 Normalize(engine::Vec3 v) {
    const float length = glm::length(v);
    return length > AimAssist::DIRECTION_EPSILON ? v / length : engine::Vec3(0);
}

// Removes the part of v along forward. Dividing by f2 means forward need not have unit length: (1,
// 2, 3) across (0, 0, 2) gives (1, 2, 0).
engine::Vec3 ProjectAcross(engine::Vec3 v, engine::Vec3 forward) {
    const float f2 = glm::dot(forward, forward);
    if (f2 < std::numeric_limits<float>::min()) return v;
    return v - forward * (glm::dot(v, forward) / f2);
}

constexpr engine::LayerMask kSearchLayers =
    engine::kAllLayers & ~engine::LayerBit(AimAssist::IGNORED_LAYER);

}  // namespace

CameraController* AimAssist::Camera() const {
    return _cameraController.Get();
}

void AimAssist::FixedUpdate() {
    const CameraController* rig = _cameraController.Get();
    if (!rig) return;
    const engine::Vec3 p = rig->Owner().Position();
    _cameraMovement = p - _lastCameraPosition;
    _lastCameraPosition = p;

    // Neutral values first: without a target, or with the assist switched off, FeedLook passes the
    // player's input on with just its sensitivity.
    _magnetism = engine::Vec2(1);
    _compensation = engine::Vec2(0);

    // The physics query runs once per SEARCH_PERIOD; scoring runs on each step with the candidates
    // kept from it.
    if (_refreshTimer <= 0) {
        _refreshTimer = SEARCH_PERIOD;
        Search(p);
    } else {
        _refreshTimer -= engine::Time::FixedDeltaTime();
    }
    Score();
    Choose();

    const ProfileManager* profile = Game::Profile();
    // Choosing has run by now even with the assist switched off, so the targeted mark still
    // follows the aim. A missing profile counts as on.
    if (_targetData && (!profile || profile->AimAssist())) Assist();
    FeedLook();
}

void AimAssist::Search(engine::Vec3 center) {
    _candidates.clear();
    std::vector<engine::Collider*> colliders;
    engine::Physics::OverlapSphere(center, _maxRadius, colliders, kSearchLayers);
    for (const engine::Collider* collider : colliders)
        if (auto* target = collider->Owner().GetComponent<AimAssistTarget>())
            _candidates.emplace_back(target);
}

void AimAssist::Score() {
    _scored.clear();
    const engine::Camera* camera = _cameraController ? _cameraController->Camera() : nullptr;
    if (!camera) return;
    const PlayerManager* player = Game::Player();
    const Character* hero = player ? player->Character() : nullptr;
    if (!hero) return;
    const engine::SceneObject& eye = camera->Owner();
    const engine::Vec3 c = eye.Position();
    const engine::Vec3 f = eye.Forward();
    const engine::Vec3 u = eye.Up();
    for (const engine::Ref<AimAssistTarget>& ref : _candidates) {
        // A candidate may be gone or inactive since the last search, so it is checked again.
        AimAssistTarget* target = ref.Get();
        if (!target || !target->Active() || !hero->IsValidEnemyTarget(target->Character()))
            continue;
        const engine::Vec3 v = target->Socket() - c;
        const float d = glm::length(v);
        const engine::Vec3 n = Normalize(v);
        // Points one radius above the target's centre, so cosEdge is the cosine of the angle from
        // centre to rim.
        const engine::Vec3 e = Normalize(v + u * target->Radius());
        const float cosCentre = glm::dot(n, f);
        const float cosEdge = glm::dot(n, e);
        // A smaller cosine is a wider angle: the view ray passes outside the rim.
        if (cosCentre < cosEdge) continue;
        // With a radius of 20, a target at 5 weighs 0.75 and one at 20 or beyond weighs 0.
        const float distance =
            _maxRadius == 0 ? 0.0f : std::clamp((d - _maxRadius) / -_maxRadius, 0.0f, 1.0f);
        // 0 at the rim, 1 at the centre: cosEdge 0.9 and cosCentre 0.95 give 0.5. A cosEdge of 1
        // would divide by zero.
        const float aim =
            cosEdge == 1 ? 0.0f : std::clamp((cosCentre - cosEdge) / (1 - cosEdge), 0.0f, 1.0f);
        _scored.push_back({target, v, distance, aim});
    }
}

void AimAssist::Choose() {
    if (_scored.empty()) {
        _targetData.reset();
        MarkTargeted(nullptr);
        return;
    }
    const game::TargetData* best = &_scored.front();
    // The comparison is strict, so on a tie the earlier entry stays.
    for (const game::TargetData& entry : _scored)
        if (entry.DistanceWeight * entry.AimWeight > best->DistanceWeight * best->AimWeight)
            best = &entry;
    _targetData = *best;
    MarkTargeted(best->Target ? best->Target->Character() : nullptr);
}

void AimAssist::MarkTargeted(game::Character* character) {
    // An unchanged target returns here, so SetTargeted is called just on a change.
    if (_targeted.Get() == character) return;
    if (Character* before = _targeted.Get()) before->SetTargeted(false);
    _targeted = character;
    if (character) character->SetTargeted(true);
}

void AimAssist::Assist() {
    const game::TargetData& chosen = *_targetData;
    const float a = std::max(chosen.AimWeight, 0.0f);
    // Turning slows towards the centre: a minimum scale of 0.4 and an aim weight of 0.5 give 0.7.
    _magnetism = engine::Vec2((_magnetismMinScaleX - 1) * a + 1, (_magnetismMinScaleY - 1) * a + 1);

    const engine::Camera* camera = _cameraController->Camera();
    const AimAssistTarget* target = chosen.Target.Get();
    if (!camera || !target) return;
    const engine::Vec3 f = camera->Owner().Forward();
    const engine::Vec3 drift =
        ProjectAcross(_cameraMovement, f) + ProjectAcross(target->MovementVectror(), f);
    const engine::Vec3 local = Owner().InverseTransformDirection(drift);
    const float w = chosen.DistanceWeight * chosen.AimWeight;
    _compensation = engine::Vec2(-local.x * w, -local.y * w);
}

// The camera's look input, on the same step as the scoring: the look turns by fixed steps.
void AimAssist::FeedLook() {
    CameraController* rig = _cameraController.Get();
    if (!rig) return;
    const InputManager* input = Game::Input();
    // Zeros are written so that the last step's input does not keep turning the camera.
    if (!input || !input->Enabled) {
        rig->InputX = 0;
        rig->InputY = 0;
        return;
    }
    _lookInput = input->Turn();
    const float custom = rig->CustomCameraSensitivity();
    const float reference = rig->ReferenceCameraSensitivity();
    // Magnetism scales the player's input, while compensation is added to it and so can turn the
    // camera without input.
    rig->InputX = _magnetism.x * _lookInput.x * custom +
                  _compensation.x * _movementCompensationMinScaleX * reference;
    rig->InputY = _magnetism.y * _lookInput.y * custom +
                  _compensation.y * _movementCompensationMinScaleY * reference;
}

// No step runs while disabled, so the mark on the last target has to be cleared here.
void AimAssist::OnDisable() {
    _targetData.reset();
    MarkTargeted(nullptr);
}

}  // namespace game
