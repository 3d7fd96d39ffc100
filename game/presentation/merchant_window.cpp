/*
 * Fills the merchant's window from its stock and sells the selected entry. Open takes the merchant
 * from the arguments, Bind pairs stock entry i with view i, and Select moves the selection and
 * ends up in Refresh, which rewrites the texts and the buy button. Whether a purchase is possible
 * is read from flags kept in the selected view: Show sets the lock, and Refresh sets the
 * affordability. Both must therefore be up to date before CanBuy is asked.
 */
#include "game/presentation/merchant_window.h"

#include <string>

#include "engine/ui/ui_rect.h"
#include "game/combat/weapon.h"
#include "game/loot/merchant.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/text_format.h"
#include "game/presentation/ui_manager.h"

namespace game {

namespace {
constexpr const char* kCostText = "@COST <sprite=7> <color=#feb608>{0}";
}  // namespace

// --- Slots.

void MerchantItemView::Show(const MerchantItem& entry) {
    Owner().SetActive(true);
    const Item* item = entry.Item.Get();
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(item ? item->Icon : std::string());
    if (engine::Text* cost = _cost.Get()) cost->SetText(std::to_string(entry.Cost));
    // A sold-out entry stays in its slot behind the lock, and CanBuy reads this flag rather than
    // the stock.
    _locked = entry.Stock < 1;
    if (engine::SceneObject* lock = _lock.Get()) lock->SetActive(_locked);
}

void MerchantItemView::Hide() {
    // The mark is taken off first, so a slot that is shown again later does not come back
    // selected.
    SetSelected(false);
    Owner().SetActive(false);
}

void MerchantItemView::SetEnoughGold(bool enough) {
    // Kept beside the colour because CanBuy decides by it; it stays false until the first Refresh
    // reaches the slot.
    _enoughGold = enough;
    if (engine::Text* cost = _cost.Get())
        cost->SetColor(enough ? ENOUGH_GOLD_COLOR : NOT_ENOUGH_GOLD_COLOR);
}

void MerchantItemView::SetSelected(bool selected) {
    if (engine::SceneObject* selection = _selection.Get()) selection->SetActive(selected);
    if (engine::Button* button = _button.Get()) button->SetHighlighted(selected);
}

// --- The window.

void MerchantWindow::Install() {
    Window::Install();
    // Buy's result goes back to the button, while closing has no result and is wrapped by Pressed.
    if (UniversalButton* buy = _buyButton.Get()) buy->SetAction([this] { return Buy(); });
    if (UniversalButton* close = _closeButton.Get())
        close->SetAction(ButtonAction::Pressed([this] { Close(); }));
    for (size_t i = 0; i < _views.size(); ++i)
        if (MerchantItemView* view = _views[i].Get())
            if (engine::Button* button = view->Button()) {
                // Clearing first leaves one handler per button even if Install runs again. The
                // index is captured by value, since i changes with the loop.
                button->OnClick().Clear();
                button->OnClick().Add([this, i] { Select(i); });
            }
}

void MerchantWindow::Open(const WindowArgs& args) {
    // Opening a window that is already active changes nothing, so the merchant and the selection
    // are kept.
    if (Active()) return;
    Window::Open(args);
    const auto* merchant = dynamic_cast<const MerchantWindowArgs*>(&args);
    // Arguments of another type leave no merchant: Entry then gives null for every slot, all the
    // views are hidden and nothing can be bought.
    _merchant = merchant ? merchant->Merchant : engine::Ref<game::Merchant>();
    _selected = -1;
    Bind();
    if (Entry(0)) Select(0);
    // Select has refreshed already when there is a first entry; with empty stock this call is what
    // clears the texts and disables buying.
    Refresh();
    ShowPanels(_fader.Get(), _container.Get());
}

void MerchantWindow::Close() {
    if (UIManager* ui = Game::UI()) ui->HideTooltips();
    CloseImmediate();
}

const MerchantItem* MerchantWindow::Entry(size_t slot) const {
    const game::Merchant* merchant = _merchant.Get();
    // A slot needs both an entry and a view. With five entries and three views, slots 3 and 4 give
    // null.
    if (!merchant || slot >= merchant->Stock().size() || slot >= _views.size()) return nullptr;
    return &merchant->Stock()[slot];
}

void MerchantWindow::Bind() {
    for (size_t i = 0; i < _views.size(); ++i)
        if (MerchantItemView* view = _views[i].Get()) {
            if (const MerchantItem* entry = Entry(i))
                view->Show(*entry);
            else
                view->Hide();
        }
}

void MerchantWindow::Select(size_t slot) {
    if (!Entry(slot)) return;
    // The old mark goes before the new one is set, so selecting the same slot twice leaves it
    // marked.
    if (_selected >= 0)
        if (MerchantItemView* previous = _views[size_t(_selected)].Get())
            previous->SetSelected(false);
    _selected = static_cast<std::ptrdiff_t>(slot);
    MerchantItemView* view = _views[slot].Get();
    if (view) view->SetSelected(true);
    Refresh();
    UIManager* ui = Game::UI();
    if (!ui) return;
    const Item* item = Entry(slot)->Item.Get();
    const auto* rect = view ? view->GetComponent<engine::UIRect>() : nullptr;
    // A tooltip needs a weapon and a view with a UIRect to place it by; otherwise the one left
    // from the previous selection is hidden.
    if (const auto* weapon = item ? item->Is<Weapon>() : nullptr; weapon && rect)
        ui->ShowWeaponTooltip(*weapon, *rect);
    else
        ui->HideTooltips();
}

bool MerchantWindow::CanBuy() const {
    if (_selected < 0) return false;
    const MerchantItemView* view = _views[size_t(_selected)].Get();
    return view && Entry(size_t(_selected)) && view->EnoughGold() && !view->Locked();
}

void MerchantWindow::Refresh() {
    const PlayerManager* player = Game::Player();
    const int gold = player ? player->Gold() : 0;
    // Affordability comes before CanBuy below, which reads it from the views. The exact price is
    // enough: a cost of 50 passes with 50 gold.
    for (size_t i = 0; i < _views.size(); ++i)
        if (MerchantItemView* view = _views[i].Get())
            if (const MerchantItem* entry = Entry(i)) view->SetEnoughGold(entry->Cost <= gold);
    if (engine::Text* text = _gold.Get()) text->SetText(std::to_string(gold));
    const MerchantItem* entry = _selected >= 0 ? Entry(size_t(_selected)) : nullptr;
    const Item* item = entry ? entry->Item.Get() : nullptr;
    if (engine::Text* name = _name.Get()) name->SetText(item ? Translate(item->Name) : "");
    if (engine::Text* description = _description.Get())
        description->SetText(item ? Translate(item->Description) : "");
    if (engine::Text* cost = _cost.Get())
        cost->SetText(entry ? FillPlaceholders(Translate(kCostText), entry->Cost) : "");
    const bool can = CanBuy();
    if (UniversalButton* buy = _buyButton.Get())
        if (engine::Button* button = buy->Button()) button->SetInteractable(can);
    if (engine::SceneObject* label = _cannotBuy.Get()) label->SetActive(!can);
}

bool MerchantWindow::Buy() {
    game::Merchant* merchant = _merchant.Get();
    if (!merchant || !CanBuy()) return false;
    const auto slot = size_t(_selected);
    const bool sold = merchant->Buy(slot);
    // The slot is shown again before Refresh, so a sale that leaves the stock at 0 locks it and
    // the buy button goes off in the same pass.
    if (const MerchantItem* entry = Entry(slot))
        if (MerchantItemView* view = _views[slot].Get()) view->Show(*entry);
    Refresh();
    return sold;
}

engine::Button* MerchantWindow::DefaultButton() const {
    UniversalButton* buy = _buyButton.Get();
    // There is no default button while the selection cannot be bought.
    return buy && CanBuy() ? buy->Button() : nullptr;
}

}  // namespace game
