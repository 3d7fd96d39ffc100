#pragma once

#include "engine/core/math.h"

namespace game {

enum class CameraPresetType { Default = 0, Rifle = 1, Sword = 2 };

// The animation stance a weapon asks of its carrier, by the numbers weapons store.
enum class WeaponStance { Rifle = 0, Sword = 1, Double = 2 };

// One framing of the follow camera.
struct CameraPreset {
    CameraPresetType Preset = CameraPresetType::Default;
    // Of the camera holder, from the rig's pivot.
    engine::Vec3 Position{0};
    // Of the camera, in the holder.
    engine::Quat Rotation = engine::kIdentity;
    // The player's field-of-view and distance settings apply.
    bool CanBeModified = false;
    // Degrees added to the base field of view.
    float AddedFOV = 0;

    template <class V>
    void Visit(V& v) {
        v("Preset", Preset);
        v("Position", Position);
        v("Rotation", Rotation);
        v("CanBeModified", CanBeModified);
        v("AddedFOV", AddedFOV);
    }
};

struct CameraPresetStancePair {
    CameraPresetType Preset = CameraPresetType::Default;
    WeaponStance Stance = WeaponStance::Rifle;

    template <class V>
    void Visit(V& v) {
        v("Preset", Preset);
        v("Stance", Stance);
    }
};

}  // namespace game
