/*
 * Takes one snapshot of what the player could see and press at this moment. Observe finds the
 * player's character and camera, then passes a single Observation by reference through helpers
 * that each fill their own part: HUD, figures and exits, items, pickups and the top window. World
 * objects must pass both InView and InSight before they are listed. Order matters: the camera
 * position has to be stored before the sight tests that start from it, and the HUD buttons have to
 * be read before the item in reach is judged by them.
 */
#include "game/run/autoplay/observation.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_input.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/skill.h"
#include "game/combat/weapon.h"
#include "game/loot/chest.h"
#include "game/loot/consumable.h"
#include "game/loot/item_container.h"
#include "game/loot/loot_manager.h"
#include "game/loot/merchant.h"
#include "game/loot/pickups.h"
#include "game/player/camera_controller.h"
#include "game/player/player_manager.h"
#include "game/presentation/chest_cursed_window.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/hud_controller.h"
#include "game/presentation/merchant_window.h"
#include "game/presentation/statistic_window.h"
#include "game/presentation/talent_draw_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/glyph.h"
#include "game/run/player_trigger.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

// Serves twice: as the depth limit in InView and as the radius of the physics queries. Pickups
// come from pools instead of a query, so for them only the depth limit applies.
constexpr float kSightRange = 60.0f;

bool InView(const engine::Camera& camera, engine::Vec3 point) {
    // The viewport point has x and y running from 0 to 1 across the picture and z as the distance
    // ahead of the camera. The z test is needed because a point behind the camera can still
    // project into the 0 to 1 range.
    const engine::Vec3 v = camera.WorldToViewportPoint(point);
    return v.z > 0 && v.z < kSightRange && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// Nothing solid between the eye and the point, the figure's own body aside.
bool InSight(engine::Vec3 eye, engine::Vec3 point, const Character* self, const Character* figure) {
    engine::RaycastHit hit;
    // Triggers are ignored, so walking into a trigger volume does not hide what lies behind it.
    if (!engine::Physics::Linecast(eye, point, hit, engine::kAllLayers,
                                   engine::QueryTriggers::Ignore))
        return true;
    // The null test on the struck character matters when the caller passes no figure: a wall
    // without a character would otherwise equal the null figure and count as a clear line. With
    // both figures null, any solid hit blocks the view.
    const Character* struck = Character::FromCollider(hit.collider);
    return struck && (struck == figure || struck == self);
}

// Sorts an item by the first type test that succeeds, with Other as the fallback. A consumable of
// any type but RestoreHealth is reported as an ammo crate.
Observation::ItemKind KindOf(const Item& item) {
    using Kind = Observation::ItemKind;
    if (item.Is<Weapon>()) return Kind::Weapon;
    if (const auto* glyph = item.Is<Glyph>())
        return glyph->Major() ? Kind::MajorGlyph : Kind::Glyph;
    if (item.Is<Chest>()) return Kind::Chest;
    if (item.Is<Merchant>()) return Kind::Merchant;
    if (const auto* consumable = item.Is<Consumable>())
        return consumable->Type() == ConsumableType::RestoreHealth ? Kind::HealthPotion
                                                                   : Kind::AmmoCrate;
    return Kind::Other;
}

Observation::Item Describe(const Item& item) {
    // Reports the item's own position, not the raised point that AddItems uses for its sight test.
    return {item.Owner().Position(), KindOf(item), item.Rarity, item.Locked()};
}

engine::Vec2 CenterOf(const engine::SceneObject* object) {
    // A null object, or one for which no centre is found, yields (0, 0), so callers can still add
    // an entry and keep their lists in step with the window's.
    const std::optional<engine::Vec2> at =
        object ? engine::UIPointer::CenterOf(*object) : std::nullopt;
    return at.value_or(engine::Vec2(0));
}

// Shown, where a tap finds it, and pressable.
Observation::Button ButtonOf(const UniversalButton* button) {
    // Starts out not shown, and each early return hands back that default, so a caller needs to
    // check only Shown before using Center.
    Observation::Button b;
    if (!button || !button->Active() || !button->Owner().ActiveInHierarchy()) return b;
    const engine::Button* pressable = button->Button();
    // A button without a pressable part passes this test; only one that exists and is not
    // interactable is turned away.
    if (pressable && !pressable->Interactable()) return b;
    const std::optional<engine::Vec2> at = engine::UIPointer::CenterOf(button->Owner());
    b.Shown = at.has_value();
    b.Center = at.value_or(engine::Vec2(0));
    return b;
}

std::string TextOf(const engine::Text* text) {
    // An absent text reads as an empty string, so the number parsing done on it matches nothing
    // and leaves its targets alone.
    return text ? text->GetText() : std::string();
}

// "current/max" as the HUD writes it.
void ReadAmount(const engine::Text* text, float& current, float& max) {
    int a = 0, b = 0;
    // Both numbers must parse before either is stored: "75/100" sets 75 and 100, while "75" leaves
    // both values as they were.
    if (text && std::sscanf(text->GetText().c_str(), "%d/%d", &a, &b) == 2) {
        current = static_cast<float>(a);
        max = static_cast<float>(b);
    }
}

// The hero's pools, weapons and skill, as the HUD shows them.
void ReadHUD(Observation& o, const HUDController& hud) {
    ReadAmount(hud.HealthText(), o.Health, o.MaxHealth);
    ReadAmount(hud.ShieldText(), o.Shield, o.MaxShield);
    // Without a leading number in the text, Gold keeps its default of 0.
    std::sscanf(TextOf(hud.GoldText()).c_str(), "%d", &o.Gold);
    for (const engine::Ref<WeaponHudView>& ref : hud.WeaponViews()) {
        const WeaponHudView* view = ref.Get();
        const Weapon* weapon = view ? view->Weapon.Get() : nullptr;
        if (!weapon) continue;
        // Reset for each view, so a text that doesn't parse counts as no rounds and not as the
        // previous weapon's.
        int magazine = 0, ammo = 0;
        std::sscanf(TextOf(view->Rounds()).c_str(), "%d/%d", &magazine, &ammo);
        // Rounds is the sum of both numbers: a view reading "12/48" is stored with 60 rounds and a
        // magazine of 12.
        o.Carried.push_back(
            {weapon->Rarity, magazine + ammo, weapon->ModedMaxAmmo(), view->Selected, magazine});
        if (view->Selected) {
            o.Magazine = magazine;
            o.Ammo = ammo;
        }
        if (view->TakeShown()) o.TakeButton = ButtonOf(view->TakeButton());
    }
    // The first pass skips views without a weapon, yet such an empty slot can also offer the take
    // button. Running second, this pass replaces a button found on a filled view.
    for (const engine::Ref<WeaponHudView>& ref : hud.WeaponViews())
        if (const WeaponHudView* view = ref.Get(); view && !view->Weapon && view->TakeShown())
            o.TakeButton = ButtonOf(view->TakeButton());
    // Counts only the views that hold a weapon, so empty slots are left out.
    o.Weapons = static_cast<int>(o.Carried.size());
    o.SkillButton = ButtonOf(hud.SkillButton());
    const engine::Image* fill = hud.SkillBar();
    // A full bar alone is not enough: the button must also be shown, since a skill that can't be
    // tapped is of no use to the reader.
    o.SkillReady = o.SkillButton.Shown && fill && fill->FillAmount() >= 1.0f;
    o.SwapButton = ButtonOf(hud.SwapButton());
    if (hud.EquipButtonShown()) o.InteractButton = ButtonOf(hud.EquipButton());
}

template <class T>
void AddPickups(Observation& o, const engine::Camera& camera, const LootManager& loot,
                Observation::PickupKind kind) {
    // The pool can hold pickups that are switched off, hence the ActiveSelf test before the
    // costlier projection and line cast.
    for (const T* pickup : loot.Pooled<T>()) {
        const engine::Vec3 at = pickup->Owner().Position();
        if (pickup->Owner().ActiveSelf() && InView(camera, at) &&
            InSight(o.CameraPosition, at, nullptr, nullptr))
            o.Pickups.push_back({at, kind});
    }
}

// The items lying in sight to be taken: on the pass-through layer, each with its trigger.
void AddItems(Observation& o, const engine::Camera& camera) {
    // Triggers are collected here, unlike in the sight test, because the items are found through
    // their trigger colliders.
    std::vector<engine::Collider*> colliders;
    engine::Physics::OverlapSphere(o.CameraPosition, kSightRange, colliders,
                                   engine::LayerBit(CombatQueries::COMBAT_IGNORED_LAYER),
                                   engine::QueryTriggers::Collide);
    for (const engine::Collider* collider : colliders) {
        const Item* item = collider->Owner().GetComponent<Item>();
        // Skips items that belong to a character and those whose collider is disabled.
        if (!item || item->Character() || !collider->Enabled()) continue;
        // Sight is tested 0.3 above the item's position, so the line does not end at the very
        // point where the item rests.
        const engine::Vec3 at = item->Owner().Position() + engine::Vec3(0, 0.3f, 0);
        if (InView(camera, at) && InSight(o.CameraPosition, at, nullptr, nullptr))
            o.Items.push_back(Describe(*item));
    }
}

// A panel still moving in is not yet where a tap would find its buttons.
bool Settled(const UIManager& ui, const engine::CanvasGroup* panel) {
    // A window without a panel has nothing to wait for and counts as settled.
    return !panel || (!ui.Fading(*panel) && !ui.Sliding(*panel));
}

// Tells the top window's type by trying one cast after another and fills only the fields that fit
// it. Fields of the other kinds keep their defaults, so a reader must check Window first.
void AddWindow(Observation& o, const UIManager& ui) {
    const Window* top = ui.TopWindow();
    if (!top) return;
    if (const auto* merchant = dynamic_cast<const MerchantWindow*>(top)) {
        o.Window = Observation::WindowKind::Merchant;
        const Merchant* seller = merchant->Merchant();
        const auto& views = merchant->Views();
        for (size_t i = 0; i < views.size(); ++i) {
            const MerchantItemView* view = views[i].Get();
            // Views and stock are paired by index, so a view beyond the end of the stock has no
            // entry to show. Skipped views add no slot, which means an index into Slots need not
            // equal the stock index.
            if (!view || !view->Owner().ActiveInHierarchy() || !seller ||
                i >= seller->Stock().size())
                continue;
            const MerchantItem& entry = seller->Stock()[i];
            const Item* item = entry.Item.Get();
            // A stock entry without an item still gets a slot, as Other and Common. The loop index
            // is cast to a signed type for the comparison, so a negative selection would match no
            // slot.
            o.Slots.push_back(
                {CenterOf(&view->Owner()), item ? KindOf(*item) : Observation::ItemKind::Other,
                 item ? item->Rarity : Rarity::Common, entry.Cost, view->Locked(),
                 view->EnoughGold(), merchant->Selected() == static_cast<std::ptrdiff_t>(i)});
        }
        if (const UniversalButton* buy = merchant->BuyButton()) {
            // The centre is stored even while the button can't be pressed; BuyEnabled carries that
            // difference.
            o.BuyButton = CenterOf(&buy->Owner());
            o.BuyEnabled = buy->Button() && buy->Button()->Interactable();
        }
        if (const UniversalButton* close = merchant->CloseButton())
            o.CloseButton = CenterOf(&close->Owner());
        o.WindowSettled = Settled(ui, merchant->Container());
    } else if (const auto* cursed = dynamic_cast<const ChestCursedWindow*>(top)) {
        o.Window = Observation::WindowKind::CursedChest;
        // Entries without a centre are kept as (0, 0), so a reward's index stays that of its
        // entry.
        for (const engine::SceneObject* entry : cursed->RewardEntries())
            o.Rewards.push_back(CenterOf(entry));
        if (const UniversalButton* close = cursed->CloseButton())
            o.CloseButton = CenterOf(&close->Owner());
        o.WindowSettled = Settled(ui, cursed->Container());
    } else if (const auto* statistics = dynamic_cast<const StatisticWindow*>(top)) {
        o.Window = Observation::WindowKind::Statistics;
        if (const UniversalButton* close = statistics->CloseButton())
            o.CloseButton = CenterOf(&close->Owner());
        o.WindowSettled = Settled(ui, statistics->Container());
        // The totals are copied as displayed text and not parsed into numbers.
        o.Time = TextOf(statistics->TotalTimeText());
        o.Damage = TextOf(statistics->TotalDamageText());
        o.TotalGold = TextOf(statistics->TotalGoldText());
        o.TotalEssence = TextOf(statistics->TotalEssenceText());
        o.Stages = TextOf(statistics->TotalCompletedText());
    } else if (const auto* info = dynamic_cast<const InfoWindow*>(top)) {
        o.Window = Observation::WindowKind::Information;
        if (const UniversalButton* close = info->CloseButton())
            o.CloseButton = CenterOf(&close->Owner());
        o.WindowSettled = Settled(ui, info->Container());
    } else if (const auto* draw = dynamic_cast<const TalentDrawWindow*>(top)) {
        o.Window = Observation::WindowKind::TalentDraw;
        for (const engine::SceneObject* entry : draw->OfferEntries())
            o.Rewards.push_back(CenterOf(entry));
        // Once a talent is chosen the window no longer counts as settled, even if its panel stands
        // still, so a second pick is not invited.
        o.WindowSettled = !draw->Chosen() && Settled(ui, draw->Container());
    } else {
        // WindowSettled stays false here, as nothing is known about this window's panel or
        // buttons.
        o.Window = Observation::WindowKind::Other;
    }
}

}  // namespace

Observation Observe() {
    Observation o;
    const PlayerManager* player = Game::Player();
    const Character* self = player ? player->Character() : nullptr;
    const CameraController* rig = player ? player->CameraController() : nullptr;
    const engine::Camera* camera = rig ? rig->Camera() : nullptr;
    // Returns the defaults, with HasPlayer false. Past this point player is non-null too, since
    // both pointers were reached through it.
    if (!self || !camera) return o;

    o.HasPlayer = true;
    o.Dead = self->Dead();
    o.Position = self->BodySocket();
    o.Reloading = self->Reloads();
    o.DashReady = self->DashCooldown() <= 0;
    const UIManager* ui = Game::UI();
    const engine::SceneObject* hudObject = ui ? ui->HUDObject() : nullptr;
    // With the HUD missing or hidden, the pools stay at 0 and its buttons stay not shown.
    if (const auto* hud = hudObject ? hudObject->GetComponent<HUDController>() : nullptr;
        hud && hudObject->ActiveInHierarchy())
        ReadHUD(o, *hud);

    const engine::SceneObject& eye = camera->Owner();
    // InSight casts its lines from this stored position, so it must be set before the searches
    // below.
    o.CameraPosition = eye.Position();
    const engine::Vec3 euler = eye.EulerAngles();
    o.CameraYaw = euler.y;
    o.CameraPitch = euler.x;

    // What the camera could see lies within its sight range: the physics query finds it, where
    // going through every live component with a type test cost more than the rest of the
    // observation.
    std::vector<engine::Collider*> colliders;
    CombatQueries::Sphere(self, o.CameraPosition, kSightRange, colliders);
    // A character may have several colliders in the sphere; this list keeps it from being reported
    // once for each.
    std::vector<const Character*> seen;
    for (engine::Collider* collider : colliders) {
        if (const Character* figure = Character::FromCollider(collider)) {
            if (figure == self || figure->Dead() ||
                std::find(seen.begin(), seen.end(), figure) != seen.end())
                continue;
            // Recorded before the view tests, so a hidden figure is not tested again through its
            // next collider.
            seen.push_back(figure);
            const engine::Vec3 at = figure->BodySocket();
            if (!InView(*camera, at) || !InSight(o.CameraPosition, at, self, figure)) continue;
            o.Figures.push_back({at, self->IsValidEnemyTarget(figure),
                                 figure->Type == CharacterType::Unique, figure->HealthPercent()});
        } else if (const auto* exit = collider->Owner().GetComponent<PlayerTrigger>()) {
            // Sight is tested one unit above the exit's position, while the position stored is the
            // unraised one.
            const engine::Vec3 at = exit->Owner().Position() + engine::Vec3(0, 1, 0);
            if (exit->Active() && InView(*camera, at) &&
                InSight(o.CameraPosition, at, self, nullptr))
                o.Exits.push_back({exit->Owner().Position()});
        }
    }

    AddItems(o, *camera);
    if (const LootManager* loot = Game::Loot()) {
        using Kind = Observation::PickupKind;
        AddPickups<Gold>(o, *camera, *loot, Kind::Gold);
        AddPickups<Essence>(o, *camera, *loot, Kind::Essence);
        AddPickups<Health>(o, *camera, *loot, Kind::Health);
        AddPickups<Ammo>(o, *camera, *loot, Kind::Ammo);
        AddPickups<ItemContainer>(o, *camera, *loot, Kind::Container);
    }
    // The item within reach, while the HUD offers to take it.
    if (const Item* reach = player->InteractionItem();
        reach && (o.InteractButton.Shown || o.TakeButton.Shown)) {
        // Relies on ReadHUD having filled both buttons. Without either shown, Reach keeps its
        // defaults and must not be read.
        o.ReachItem = true;
        o.Reach = Describe(*reach);
    }

    // The window in front, and the revival dialogue, as they read on screen.
    if (ui) AddWindow(o, *ui);
    const DialogueWindow* dialogue = ui ? ui->Find<DialogueWindow>() : nullptr;
    // The dialogue window is shared by its title, so the title key tells the death dialogue from
    // others.
    if (o.Dead && dialogue && dialogue->Active() && dialogue->Args() &&
        dialogue->Args()->Title == "@YOU_DIED") {
        o.RevivalOffered = true;
        const StageManager* stage = Game::Stage();
        o.RevivalCost = stage ? stage->EssenceReviveCost() : 0;
        o.Essence = player->Essence();
        // The buttons are told by count alone: one view means only revive is offered, two or more
        // mean surrender as well.
        o.ReviveButton = dialogue->Views().size() >= 1;
        o.SurrenderButton = dialogue->Views().size() >= 2;
    }
    return o;
}

}  // namespace game
