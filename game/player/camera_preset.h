#pragma once

#include "engine/core/math.h"
#include "engine/reflect/enum_names.h"
#include "game/combat/combat_enums.h"

namespace game {

enum class CameraPresetType { Default = 0, Rifle = 1, Sword = 2 };
constexpr std::array<engine::EnumName<CameraPresetType>, 3> EnumNames(CameraPresetType) {
    return {{{CameraPresetType::Default, "Default"},
             {CameraPresetType::Rifle, "Rifle"},
             {CameraPresetType::Sword, "Sword"}}};
}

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
    WeaponAnimationLayer Stance = WeaponAnimationLayer::Rifle;

    template <class V>
    void Visit(V& v) {
        v("Preset", Preset);
        v("Stance", Stance);
    }
};

}  // namespace game
