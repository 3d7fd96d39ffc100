#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/player/aim_assist_target.h"

namespace game {

class CameraController;

// A target under the crosshair, scored: 1 for distance at the camera falling to 0 at the search
// radius, 1 for aim at the sphere's centre falling to 0 at its edge.
struct TargetData {
    engine::Ref<AimAssistTarget> Target;
    engine::Vec3 Offset{0};  // target socket - camera position
    float DistanceWeight = 0;
    float AimWeight = 0;
};

// Finds the enemy of the player the camera looks at and, unless the player switched it off,
// slows the look input while the crosshair is on it (magnetism) and follows the target's and the
// camera's sideways drift (movement compensation). The choice is made every fixed step from
// candidates gathered every half second; the camera's look input is written on the same step.
//
// Only valid enemies of the player's character are scored: allies, the player's own body and
// paused or dead characters never pull the crosshair. The chosen one is marked Targeted.
class AimAssist final : public engine::Component {
public:
    static constexpr float SEARCH_PERIOD = 0.5f;
    static constexpr float DIRECTION_EPSILON = 1e-5f;
    static constexpr int IGNORED_LAYER = 8;

    const std::optional<game::TargetData>& TargetData() const { return _targetData; }
    const std::vector<game::TargetData>& ScoredTargets() const { return _scored; }
    engine::Vec2 MagnetismScale() const { return _magnetism; }
    engine::Vec2 Compensation() const { return _compensation; }
    CameraController* Camera() const;

    void FixedUpdate() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("_cameraController", _cameraController, engine::kRequired);
        v("_maxRadius", _maxRadius);
        v("_magnetismMinScaleX", _magnetismMinScaleX);
        v("_magnetismMinScaleY", _magnetismMinScaleY);
        v("_movementCompensationMinScaleX", _movementCompensationMinScaleX);
        v("_movementCompensationMinScaleY", _movementCompensationMinScaleY);
    }

private:
    void Search(engine::Vec3 center);
    void Score();
    void Choose();
    void Assist();
    void FeedLook();
    void MarkTargeted(game::Character* character);

    engine::Ref<CameraController> _cameraController;
    float _maxRadius = 40.0f;
    float _magnetismMinScaleX = 0.5f;
    float _magnetismMinScaleY = 0.5f;
    float _movementCompensationMinScaleX = 0.5f;
    float _movementCompensationMinScaleY = 0.5f;

    float _refreshTimer = 0;
    std::vector<engine::Ref<AimAssistTarget>> _candidates;
    std::vector<game::TargetData> _scored;
    std::optional<game::TargetData> _targetData;
    engine::Ref<game::Character> _targeted;
    engine::Vec2 _lookInput{0};
    engine::Vec2 _magnetism{1};
    engine::Vec2 _compensation{0};
    engine::Vec3 _lastCameraPosition{0};
    engine::Vec3 _cameraMovement{0};
};

}  // namespace game
