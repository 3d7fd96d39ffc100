#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/loot/merchant.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

struct MerchantWindowArgs : WindowArgs {
    explicit MerchantWindowArgs(game::Merchant* merchant = nullptr) : Merchant(merchant) {}
    engine::Ref<game::Merchant> Merchant;
};

// One slot of the merchant window: the icon and price of its entry, a lock while it is sold out,
// the price in red while the player cannot pay it, and a mark while it is selected.
class MerchantItemView : public engine::Component {
public:
    static constexpr engine::Color ENOUGH_GOLD_COLOR{1, 1, 1, 1};
    static constexpr engine::Color NOT_ENOUGH_GOLD_COLOR{1, 0.25f, 0.25f, 1};

    void Show(const MerchantItem& entry);
    void Hide();
    bool Locked() const { return _locked; }
    bool EnoughGold() const { return _enoughGold; }
    void SetEnoughGold(bool enough);
    void SetSelected(bool selected);
    engine::Button* Button() const { return _button.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon, engine::kNotRequired);
        v("_cost", _cost);
        v("_lock", _lock);
        v("_selection", _selection, engine::kNotRequired);
        v("_button", _button);
    }

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _cost;
    engine::Ref<engine::SceneObject> _lock;
    engine::Ref<engine::SceneObject> _selection;
    engine::Ref<engine::Button> _button;
    bool _locked = false;
    bool _enoughGold = false;
};

// The merchant's stock, a slot for each entry (entries past the last slot are not shown): the
// selected entry's name, description and price, the player's gold, and a buy button that works
// only while the selection is in stock and the player can pay for it.
class MerchantWindow : public Window {
public:
    void Install() override;
    void Open(const WindowArgs& args) override;
    void Close() override;
    bool Closable() const override { return true; }
    engine::Button* DefaultButton() const override;

    void Select(size_t slot);
    void Refresh();
    // Buys the selected entry; false when nothing was sold.
    bool Buy();

    game::Merchant* Merchant() const { return _merchant.Get(); }
    const std::vector<engine::Ref<MerchantItemView>>& Views() const { return _views; }
    // The slot selected; none before the window shows an entry.
    std::ptrdiff_t Selected() const { return _selected; }
    UniversalButton* BuyButton() const { return _buyButton.Get(); }
    UniversalButton* CloseButton() const { return _closeButton.Get(); }
    // The panel that fades and slides in.
    engine::CanvasGroup* Container() const { return _container.Get(); }
    bool CanBuy() const;

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_fader", _fader);
        v("_container", _container);
        v("_views", _views);
        v("_buyButton", _buyButton);
        v("_cannotBuy", _cannotBuy);
        v("_name", _name);
        v("_description", _description);
        v("_cost", _cost);
        v("_gold", _gold);
        v("_closeButton", _closeButton);
    }

private:
    const MerchantItem* Entry(size_t slot) const;
    void Bind();

    engine::Ref<engine::CanvasGroup> _fader;
    engine::Ref<engine::CanvasGroup> _container;
    std::vector<engine::Ref<MerchantItemView>> _views;
    engine::Ref<UniversalButton> _buyButton;
    engine::Ref<engine::SceneObject> _cannotBuy;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _cost;
    engine::Ref<engine::Text> _gold;
    engine::Ref<UniversalButton> _closeButton;
    engine::Ref<game::Merchant> _merchant;
    std::ptrdiff_t _selected = -1;
};

}  // namespace game
