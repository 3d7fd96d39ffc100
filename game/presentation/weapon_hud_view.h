#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/weapon.h"
#include "game/presentation/universal_button.h"

namespace game {

class Weapon;

// One carried weapon on the HUD: its icon, its rounds ("magazine/reserve") and a mark while it is
// in hand. A weapon within reach is given to every view for comparison; the view it would take
// the place of shows the take button. Tapping the view shows the weapon's tooltip.
class WeaponHudView : public engine::Component {
public:
    engine::Ref<game::Weapon> Weapon;
    bool Selected = false;
    engine::Ref<game::Weapon> EquipWeapon;

    // Shows the fields above.
    void Refresh();
    void SetTakeShown(bool shown);
    bool TakeShown() const;
    UniversalButton* TakeButton() const { return _takeButton.Get(); }
    engine::Text* Rounds() const { return _rounds.Get(); }

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_rounds", _rounds);
        v("_selection", _selection);
        v("_empty", _empty, engine::kNotRequired);
        v("_takeButton", _takeButton);
        v("_button", _button);
    }

private:
    void ShowTooltip();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _rounds;
    engine::Ref<engine::SceneObject> _selection;
    engine::Ref<engine::SceneObject> _empty;
    engine::Ref<UniversalButton> _takeButton;
    engine::Ref<engine::Button> _button;
    engine::UICallbacks<>::Id _click = 0;
    std::string _defaultIcon;  // for a weapon without an icon of its own
};

}  // namespace game
