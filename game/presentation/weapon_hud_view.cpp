/*
 * Fills one weapon slot from the public fields its holder sets. Nothing here watches the weapon,
 * so a change shows only after the next Refresh(). Awake() has to come before the first Refresh(),
 * because it saves the sprite the icon starts with as the fallback.
 */
#include "game/presentation/weapon_hud_view.h"

#include <string>

#include "engine/ui/ui_rect.h"
#include "game/combat/weapon.h"
#include "game/presentation/ui_manager.h"

namespace game {

void WeaponHudView::Awake() {
    if (const engine::Image* icon = _icon.Get()) _defaultIcon = icon->Sprite();
    if (engine::Button* button = _button.Get())
        _click = button->OnClick().Add([this] { ShowTooltip(); });
}

void WeaponHudView::OnDestroy() {
    // The listener captures this, so it must not stay on a button that outlives the view.
    if (engine::Button* button = _button.Get()) button->OnClick().Remove(_click);
}

void WeaponHudView::Refresh() {
    const game::Weapon* weapon = Weapon.Get();
    if (engine::Image* icon = _icon.Get()) {
        icon->Owner().SetActive(weapon != nullptr);
        if (weapon) icon->SetSprite(weapon->Icon.empty() ? _defaultIcon : weapon->Icon);
    }
    // 12 in Magazine() and 90 in Ammo() read "12/90"; without a weapon the text is cleared.
    if (engine::Text* rounds = _rounds.Get())
        rounds->SetText(weapon ? std::to_string(weapon->Magazine()) + "/" +
                                     std::to_string(weapon->Ammo())
                               : std::string());
    if (engine::SceneObject* selection = _selection.Get()) selection->SetActive(weapon && Selected);
    if (engine::SceneObject* empty = _empty.Get()) empty->SetActive(!weapon);
}

void WeaponHudView::SetTakeShown(bool shown) {
    if (UniversalButton* take = _takeButton.Get()) take->SetActive(shown);
}

bool WeaponHudView::TakeShown() const {
    const UniversalButton* take = _takeButton.Get();
    // A button that is itself active still counts as not shown under an inactive parent.
    return take && take->Active() && take->Owner().ActiveInHierarchy();
}

void WeaponHudView::ShowTooltip() {
    UIManager* ui = Game::UI();
    const game::Weapon* weapon = Weapon.Get();
    const auto* rect = GetComponent<engine::UIRect>();
    if (ui && weapon && rect) ui->ShowWeaponTooltip(*weapon, *rect);
}

}  // namespace game
