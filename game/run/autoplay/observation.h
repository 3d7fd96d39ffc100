#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {

class Character;

// What the screen shows the player at one moment, and nothing more: the figures and open exits
// inside the camera's view with a clear line to them, the player's own pools, ammunition and
// cooldowns, and the buttons of the HUD. The built-in player decides from this alone.
struct Observation {
    struct Figure {
        engine::Vec3 Position{0};  // the body point
        bool Enemy = false;
        bool Boss = false;
        float HealthPercent = 1;
    };
    struct Exit {
        engine::Vec3 Position{0};
    };

    bool HasPlayer = false;
    bool Dead = false;
    engine::Vec3 Position{0};
    float Health = 0, MaxHealth = 0, Shield = 0, MaxShield = 0;
    int Magazine = 0, Ammo = 0, Weapons = 0;
    bool Reloading = false;
    bool SkillReady = false;
    bool DashReady = false;

    // The camera: where it looks from and its heading, as the picture shows.
    engine::Vec3 CameraPosition{0};
    float CameraYaw = 0;
    float CameraPitch = 0;

    std::vector<Figure> Figures;
    std::vector<Exit> Exits;

    // The death dialogue: its two buttons, revive and surrender, and what reviving costs.
    bool RevivalOffered = false;
    int RevivalCost = 0;
    int Essence = 0;
    bool ReviveButton = false;
    bool SurrenderButton = false;
};

// Builds the observation from the live game, keeping only what the camera sees.
Observation Observe();

}  // namespace game
