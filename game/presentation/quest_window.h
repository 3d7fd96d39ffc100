#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_list.h"
#include "game/core/event_subscriptions.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

class QuestView;
struct CurrencyChangedEvent;

// The quest list: one view per quest record, in the manager's order; hidden quests leave their
// view empty. The header counts the completed ones among those shown, and the player's essence
// follows every currency change while it is open. Choosing a quest shows the tooltip of its first
// glyph reward, or else of its first weapon reward.
//
// Each list entry (made from the list's template) carries a QuestView and a button.
class QuestWindow : public Window {
public:
    void Install() override;
    void Open(const WindowArgs& args) override;
    void Close() override;
    bool Closable() const override { return true; }
    engine::Button* DefaultButton() const override;
    // The views, one per record position.
    std::vector<QuestView*> Views() const;
    void Select(size_t index);

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_fader", _fader);
        v("_container", _container);
        v("_header", _header);
        v("_essence", _essence);
        v("_views", _views);
        v("_closeButton", _closeButton);
    }

private:
    void OnCurrencyChanged(const CurrencyChangedEvent& e);
    void ShowEssence();

    engine::Ref<engine::CanvasGroup> _fader;
    engine::Ref<engine::CanvasGroup> _container;
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Text> _essence;
    engine::Ref<engine::UIList> _views;
    engine::Ref<UniversalButton> _closeButton;
    EventSubscriptions _listeners;
};

}  // namespace game
