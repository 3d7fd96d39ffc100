/*
 * Keeps the overlay in step with the hero along two paths: FixedUpdate polls the bars, numbers and
 * cooldown, while events drive the weapon views, the skill button and the interaction button. The
 * event handlers do nothing while the HUD is hidden, so Refresh has to run once it is shown again
 * to catch up on weapons and on the item within reach. ShowInteraction and ShowTake share state
 * through the weapon views: the first writes the weapon within reach there, the second reads it
 * back.
 */
#include "game/presentation/hud_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_rect.h"
#include "game/combat/character.h"
#include "game/combat/skill.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_events.h"
#include "game/loot/chest.h"
#include "game/loot/item.h"
#include "game/player/player_manager.h"
#include "game/presentation/info_window.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/settings_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/glyph.h"

namespace game {
namespace {

// Looked up afresh on each call and not kept, since the hero can be null or change; callers have
// to check the result.
Character* Hero() {
    const PlayerManager* player = Game::Player();
    return player ? player->Character() : nullptr;
}

void SetFill(engine::Image* image, float fill) {
    if (image) image->SetFillAmount(fill);
}

// Toward zero, except that anything above 0 shows at least 1: a hero alive is never at "0".
std::string Whole(float value) {
    if (value > 0 && value < 1) return "1";
    // The negated comparison also catches NaN, for which the plain one is false, and the bound
    // keeps the cast below within the range of long long. So 99.9 gives "99", 0.4 gives "1", and
    // NaN or 1e15 gives "0".
    if (!(std::abs(value) < 1e15f)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

std::string HUDController::AmountText(float current, float max) {
    return Whole(current) + "/" + Whole(max);
}

void HUDController::Awake() {
    if (engine::CanvasGroup* equip = _equipItemButton.Get()) equip->Owner().SetActive(false);
    if (UIManager* ui = Game::UI()) ui->HideTooltips();
    if (engine::Button* inventory = _inventoryButton.Get())
        inventory->OnClick().Add([this] { Inventory(); });
    if (engine::Button* settings = _settingsButton.Get())
        settings->OnClick().Add([this] { Settings(); });
    GameEvents::Subscribe<InteractionItemChangedEvent>(this,
                                                       &HUDController::OnInteractionItemChanged);
    GameEvents::Subscribe<WeaponSelectedEvent>(this, &HUDController::OnWeaponSelected);
    GameEvents::Subscribe<PlayerLoadedEvent>(this, &HUDController::OnPlayerLoaded);
}

// Asks for the state in the hierarchy and not the object's own flag, so a HUD under a hidden
// parent counts as hidden too.
bool HUDController::Shown() const {
    return Owner().ActiveInHierarchy();
}

void HUDController::Refresh() {
    const Character* hero = Hero();
    if (!hero) return;
    // All views are emptied first, so that one beyond the hero's current weapons doesn't keep a
    // weapon from before.
    for (const engine::Ref<WeaponHudView>& ref : _weaponHudViews)
        if (WeaponHudView* view = ref.Get()) {
            view->Weapon = nullptr;
            view->Selected = false;
        }
    // The smaller count keeps both indexes in range: with two weapons and three views, the third
    // view stays empty.
    const size_t count = std::min(hero->Weapons().size(), _weaponHudViews.size());
    for (size_t i = 0; i < count; ++i)
        if (WeaponHudView* view = _weaponHudViews[i].Get()) {
            view->Weapon = hero->Weapons()[i];
            view->Selected = static_cast<int>(i) == hero->ActiveWeaponIndex();
        }
    // Redrawn only after both passes, when each view has its final weapon and selection.
    for (const engine::Ref<WeaponHudView>& ref : _weaponHudViews)
        if (WeaponHudView* view = ref.Get()) view->Refresh();
    // The load that follows an unload says "nothing in reach" while the HUD is hidden.
    const PlayerManager* player = Game::Player();
    ShowInteraction(player ? player->InteractionItem() : nullptr);
}

void HUDController::FixedUpdate() {
    const Character* hero = Hero();
    const PlayerManager* player = Game::Player();
    if (!hero || !player) return;
    const float health = hero->HealthPercent();
    const float shield = hero->ShieldPercent();
    SetFill(_healthBar.Get(), health);
    SetFill(_shieldBar.Get(), shield);
    // The trailing bars cover a fixed share of the remaining gap in each step. With a step of 0.02
    // s the share is 0.12, so a bar at 1.0 with health at 0.5 goes to 0.94, then to about 0.887.
    // The clamp keeps a step longer than a sixth of a second from overshooting.
    const float k = std::clamp(DELAYED_BAR_RATE * engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
    if (engine::Image* delayed = _healthDelayed.Get())
        delayed->SetFillAmount(delayed->FillAmount() + (health - delayed->FillAmount()) * k);
    if (engine::Image* delayed = _shieldDelayed.Get())
        delayed->SetFillAmount(delayed->FillAmount() + (shield - delayed->FillAmount()) * k);
    if (engine::Text* text = _healthAmount.Get())
        text->SetText(AmountText(hero->Health(), hero->ModedMaxHealth()));
    if (engine::Text* text = _shieldAmount.Get())
        text->SetText(AmountText(hero->Shield(), hero->ModedMaxShield()));
    if (engine::Text* text = _gold.Get()) text->SetText(std::to_string(player->Gold()));
    if (engine::Text* text = _essence.Get()) text->SetText(std::to_string(player->Essence()));
    if (const Skill* skill = hero->GetSkill()) {
        // A skill without a cooldown is always ready.
        const float cooldown = skill->ModedCooldown();
        // The fill grows as the timer falls: 2 left of a cooldown of 8 gives 0.75. The clamp holds
        // it in range if the cooldown is modified while the timer runs.
        SetFill(_skillBar.Get(), cooldown > 0
                                     ? std::clamp(1 - skill->CooldownTimer() / cooldown, 0.0f, 1.0f)
                                     : 1.0f);
    }
    for (const engine::Ref<WeaponHudView>& ref : _weaponHudViews)
        if (WeaponHudView* view = ref.Get()) view->Refresh();
}

void HUDController::OnWeaponSelected(const WeaponSelectedEvent& e) {
    // The null test comes before the comparison because Hero() can be null as well, and two nulls
    // would match.
    if (!Shown() || !e.Character || e.Character != Hero()) return;
    Refresh();
}

void HUDController::OnPlayerLoaded(const PlayerLoadedEvent&) {
    if (!Shown()) return;
    const Character* hero = Hero();
    const Skill* skill = hero ? hero->GetSkill() : nullptr;
    // A skill without an icon leaves the sprite as it was.
    if (engine::Image* icon = _skillIcon.Get(); icon && skill && !skill->Icon.empty())
        icon->SetSprite(skill->Icon);
    if (UniversalButton* button = _skillButton.Get()) button->SetActive(skill != nullptr);
}

void HUDController::OnInteractionItemChanged(const InteractionItemChangedEvent& e) {
    if (!Shown()) return;
    ShowInteraction(e.Item);
}

void HUDController::ShowInteraction(Item* item) {
    UIManager* ui = Game::UI();
    engine::CanvasGroup* button = _equipItemButton.Get();
    Weapon* weapon = item ? item->Is<Weapon>() : nullptr;
    // This has to come before ShowTake, which learns from the front view whether a weapon is
    // within reach. A null here, for no item or one that isn't a weapon, takes the take buttons
    // away.
    for (const engine::Ref<WeaponHudView>& ref : _weaponHudViews)
        if (WeaponHudView* view = ref.Get()) view->EquipWeapon = weapon;
    ShowTake();
    // A weapon is taken through its view: the button of a chest left behind goes too.
    if (!item || weapon) {
        if (button) button->Owner().SetActive(false);
    }
    if (ui) {
        // A weapon's tooltip sits by the first weapon view, as the interaction button is hidden
        // for weapons; other items use the button's own rectangle. Without a first view the button
        // serves for weapons too.
        const engine::UIRect* anchor = nullptr;
        if (weapon && !_weaponHudViews.empty() && _weaponHudViews.front())
            anchor = _weaponHudViews.front()->GetComponent<engine::UIRect>();
        else if (button)
            anchor = button->GetComponent<engine::UIRect>();
        // An item that is neither a weapon nor a glyph, such as a chest, gets no tooltip, and one
        // left from the previous item is hidden.
        if (weapon && anchor)
            ui->ShowWeaponTooltip(*weapon, *anchor);
        else if (item && item->Is<Glyph>() && anchor)
            ui->ShowItemTooltip(*item, *anchor);
        else
            ui->HideTooltips();
    }
    if (!item || weapon || !button) return;
    if (engine::Image* icon = _equipItemIcon.Get()) icon->SetSprite(item->Icon);
    if (engine::Text* text = _equipItemText.Get()) {
        if (item->Is<Chest>())
            text->SetText(Translate("@OPEN"));
        else if (item->Is<Glyph>())
            text->SetText(Translate("@PICK"));
    }
    // Read before the button is activated, so that only a button coming out of hiding fades in.
    // Going straight from one item to the next changes the icon without a new fade.
    const bool wasShown = button->Owner().ActiveSelf();
    button->Owner().SetActive(true);
    if (ui && !wasShown) ui->FadeIn(*button);
}

void HUDController::ShowTake() {
    const Character* hero = Hero();
    // One past the last index, so no view matches and every take button is hidden unless a weapon
    // is within reach.
    size_t take = _weaponHudViews.size();
    if (hero && !_weaponHudViews.empty() && _weaponHudViews.front() &&
        _weaponHudViews.front()->EquipWeapon) {
        // With two weapons carried of three allowed, the take button goes to view 2; with all
        // three carried and weapon 1 in hand, it goes to view 1. A negative active index counts as
        // 0.
        const size_t carried = hero->Weapons().size();
        // Into a free slot while there is one, else in place of the weapon in hand.
        take = carried < static_cast<size_t>(hero->MaxWeapons())
                   ? carried
                   : static_cast<size_t>(std::max(hero->ActiveWeaponIndex(), 0));
    }
    for (size_t i = 0; i < _weaponHudViews.size(); ++i)
        if (WeaponHudView* view = _weaponHudViews[i].Get()) view->SetTakeShown(i == take);
}

// The button is a component beside the canvas group on the same object, so the result can be null
// even when the group is set.
UniversalButton* HUDController::EquipButton() const {
    const engine::CanvasGroup* group = _equipItemButton.Get();
    return group ? group->GetComponent<UniversalButton>() : nullptr;
}

bool HUDController::EquipButtonShown() const {
    const engine::CanvasGroup* group = _equipItemButton.Get();
    return group && group->Owner().ActiveInHierarchy();
}

void HUDController::Inventory() {
    if (UIManager* ui = Game::UI()) ui->OpenWindow<InfoWindow>(InfoWindowArgs(Game::Player()));
}

void HUDController::Settings() {
    if (UIManager* ui = Game::UI()) ui->OpenWindow<SettingsWindow>();
}

}  // namespace game
