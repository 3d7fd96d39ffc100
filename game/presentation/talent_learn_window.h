#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/presentation/talent_node.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

// The permanent talent tree, learned with essence between runs: its nodes where the layout puts
// them, and for the chosen node its name, description and tiers (the current one marked), the
// level it needs and the price of its next tier. Learning pays and learns; resetting asks first,
// then refunds every tier that was paid for.
class TalentLearnWindow : public Window {
public:
    static constexpr const char* CURRENT_TIER_COLOR = "#FFD54A";

    void Install() override;
    void Open(const WindowArgs& args) override;
    bool Closable() const override { return true; }
    engine::Button* DefaultButton() const override;
    void Select(size_t index);
    void Refresh();
    bool Learn();
    void AskReset();
    const std::vector<engine::Ref<TalentNode>>& Nodes() const { return _nodes; }
    TalentNode* Selected() const;
    UniversalButton* LearnButton() const { return _learnButton.Get(); }
    UniversalButton* ResetButton() const { return _resetButton.Get(); }
    const engine::Text* CostText() const { return _cost.Get(); }

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_fader", _fader);
        v("_container", _container);
        v("_nodes", _nodes);
        v("_name", _name);
        v("_description", _description);
        v("_tiers", _tiers);
        v("_essence", _essence);
        v("_level", _level);
        v("_requiredLevel", _requiredLevel);
        v("_cost", _cost);
        v("_learnButton", _learnButton);
        v("_resetButton", _resetButton);
        v("_closeButton", _closeButton);
    }

private:
    engine::Ref<engine::CanvasGroup> _fader;
    engine::Ref<engine::CanvasGroup> _container;
    std::vector<engine::Ref<TalentNode>> _nodes;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _tiers;
    engine::Ref<engine::Text> _essence;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Text> _requiredLevel;
    engine::Ref<engine::Text> _cost;
    engine::Ref<UniversalButton> _learnButton;
    engine::Ref<UniversalButton> _resetButton;
    engine::Ref<UniversalButton> _closeButton;
    size_t _selected = 0;
};

}  // namespace game
