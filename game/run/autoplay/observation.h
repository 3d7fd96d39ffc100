#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/tables/rarity.h"

namespace game {

class Character;

// What the screen shows the player at one moment, and nothing more: the figures, open exits,
// items and pickups inside the camera's view with a clear line to them, the player's pools,
// weapons and skill as the HUD shows them, the HUD's buttons, the item within reach when the HUD
// offers to take it, and an open window's slots, buttons and totals. The built-in player decides
// from this alone.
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
    enum class ItemKind {
        Other,
        Weapon,
        Glyph,
        MajorGlyph,
        Chest,
        HealthPotion,
        AmmoCrate,
        Merchant
    };
    // An item lying in the world to be taken, by its look and the colour of its glow.
    struct Item {
        engine::Vec3 Position{0};
        ItemKind Kind = ItemKind::Other;
        game::Rarity Rarity = game::Rarity::Common;
        bool Locked = false;  // the lock shows
    };
    enum class PickupKind { Gold, Essence, Health, Ammo, Container };
    struct Pickup {
        engine::Vec3 Position{0};
        PickupKind Kind = PickupKind::Gold;
    };
    // A carried weapon as its view on the HUD shows it.
    struct Weapon {
        game::Rarity Rarity = game::Rarity::Common;
        int Rounds = 0;  // magazine and reserve
        int MaxAmmo = 0;
        bool Selected = false;
        int Magazine = 0;
    };
    // A slot of the merchant window.
    struct Slot {
        engine::Vec2 Center{0};
        ItemKind Kind = ItemKind::Other;
        game::Rarity Rarity = game::Rarity::Common;
        int Cost = 0;
        bool Locked = false;
        bool EnoughGold = false;
        bool Selected = false;
    };
    // A button of the HUD as a finger finds it.
    struct Button {
        bool Shown = false;
        engine::Vec2 Center{0};
    };
    enum class WindowKind {
        None,
        Merchant,
        CursedChest,
        TalentDraw,
        Information,
        Statistics,
        Other
    };

    bool HasPlayer = false;
    bool Dead = false;
    engine::Vec3 Position{0};
    float Health = 0, MaxHealth = 0, Shield = 0, MaxShield = 0;
    int Magazine = 0, Ammo = 0, Weapons = 0;
    bool Reloading = false;
    bool SkillReady = false;
    bool DashReady = false;
    int Gold = 0;
    std::vector<Weapon> Carried;
    // The HUD's buttons: the skill (shown ready once its fill is full), weapon swap, the
    // interaction button of the item within reach and the take button of a weapon within reach.
    Button SkillButton, SwapButton, InteractButton, TakeButton;

    // The camera: where it looks from and its heading, as the picture shows.
    engine::Vec3 CameraPosition{0};
    float CameraYaw = 0;
    float CameraPitch = 0;

    std::vector<Figure> Figures;
    std::vector<Exit> Exits;
    std::vector<Item> Items;
    std::vector<Pickup> Pickups;
    // The item within reach, as the HUD's interaction button shows it.
    bool ReachItem = false;
    Item Reach;

    // The window in front, when one is shown: the merchant's slots and buttons, or the cursed
    // chest's rewards and close button (centres on the screen).
    WindowKind Window = WindowKind::None;
    bool WindowSettled = false;  // done fading and sliding in
    std::vector<Slot> Slots;
    bool BuyEnabled = false;
    engine::Vec2 BuyButton{0};
    engine::Vec2 CloseButton{0};
    std::vector<engine::Vec2> Rewards;
    // The final results: what their totals read.
    std::string Time, Damage, TotalGold, TotalEssence, Stages;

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
