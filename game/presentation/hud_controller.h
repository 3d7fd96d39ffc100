#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/weapon_hud_view.h"

namespace game {

class Item;
struct InteractionItemChangedEvent;
struct PlayerLoadedEvent;
struct WeaponSelectedEvent;

// The run's overlay: the hero's health and shield with trailing bars and their numbers, gold and
// essence, the skill button with its cooldown fill, a view per carried weapon with the swap
// button, and the interaction button for the item within reach. The skill, swap, take and
// interaction buttons are the game's buttons, so a tap on them is the press of the action.
class HUDController : public engine::Component {
public:
    static constexpr float DELAYED_BAR_RATE = 6.0f;

    // The weapon views from the hero's weapons, and the interaction button from the item within
    // reach: what the HUD missed while it was hidden.
    void Refresh();
    // The information window for the player.
    void Inventory();
    void Settings();

    // "current/max" as the bars' numbers show them: whole numbers toward zero, a value between 0
    // and 1 shown as 1.
    static std::string AmountText(float current, float max);

    const std::vector<engine::Ref<WeaponHudView>>& WeaponViews() const { return _weaponHudViews; }
    UniversalButton* SkillButton() const { return _skillButton.Get(); }
    UniversalButton* SwapButton() const { return _swapButton.Get(); }
    UniversalButton* EquipButton() const;
    bool EquipButtonShown() const;
    const engine::Text* EquipText() const { return _equipItemText.Get(); }
    const engine::Text* HealthText() const { return _healthAmount.Get(); }
    const engine::Text* ShieldText() const { return _shieldAmount.Get(); }
    const engine::Image* HealthBar() const { return _healthBar.Get(); }
    const engine::Image* HealthDelayed() const { return _healthDelayed.Get(); }
    const engine::Image* SkillBar() const { return _skillBar.Get(); }
    const engine::Text* GoldText() const { return _gold.Get(); }
    const engine::Text* EssenceText() const { return _essence.Get(); }

    void Awake() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_healthBar", _healthBar);
        v("_healthDelayed", _healthDelayed);
        v("_shieldBar", _shieldBar);
        v("_shieldDelayed", _shieldDelayed);
        v("_skillBar", _skillBar);
        v("_skillIcon", _skillIcon);
        v("_healthAmount", _healthAmount);
        v("_shieldAmount", _shieldAmount);
        v("_gold", _gold);
        v("_essence", _essence);
        v("_equipItemButton", _equipItemButton);
        v("_equipItemIcon", _equipItemIcon);
        v("_equipItemText", _equipItemText);
        v("_weaponHudViews", _weaponHudViews);
        v("_skillButton", _skillButton);
        v("_swapButton", _swapButton);
        v("_inventoryButton", _inventoryButton, engine::kNotRequired);
        v("_settingsButton", _settingsButton, engine::kNotRequired);
    }

private:
    void OnInteractionItemChanged(const InteractionItemChangedEvent& e);
    void OnWeaponSelected(const WeaponSelectedEvent& e);
    void OnPlayerLoaded(const PlayerLoadedEvent& e);
    void ShowInteraction(Item* item);
    // The take button on the view the weapon within reach would go to.
    void ShowTake();
    bool Shown() const;

    engine::Ref<engine::Image> _healthBar;
    engine::Ref<engine::Image> _healthDelayed;
    engine::Ref<engine::Image> _shieldBar;
    engine::Ref<engine::Image> _shieldDelayed;
    engine::Ref<engine::Image> _skillBar;
    engine::Ref<engine::Image> _skillIcon;
    engine::Ref<engine::Text> _healthAmount;
    engine::Ref<engine::Text> _shieldAmount;
    engine::Ref<engine::Text> _gold;
    engine::Ref<engine::Text> _essence;
    engine::Ref<engine::CanvasGroup> _equipItemButton;
    engine::Ref<engine::Image> _equipItemIcon;
    engine::Ref<engine::Text> _equipItemText;
    std::vector<engine::Ref<WeaponHudView>> _weaponHudViews;
    engine::Ref<UniversalButton> _skillButton;
    engine::Ref<UniversalButton> _swapButton;
    engine::Ref<engine::Button> _inventoryButton;
    engine::Ref<engine::Button> _settingsButton;
};

}  // namespace game
