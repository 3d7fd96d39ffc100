#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_list.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

class Character;
class Skill;

struct ChestCursedWindowArgs : WindowArgs {
    engine::Ref<game::Character> Character;
    std::vector<engine::Ref<Skill>> Penalties;
    std::vector<engine::Ref<Skill>> Rewards;
    // Runs once when the window closes, whichever way.
    std::function<void()> OnClose;
};

// The curse of an opened chest: every penalty it lays on the character, and a button for each
// reward. A reward is bought with all the penalties, used on the character, penalties first;
// closing takes nothing and pays nothing.
//
// Each list entry (made from its list's template) has a text "Label"; a reward entry carries a
// button.
class ChestCursedWindow : public Window {
public:
    void Install() override;
    void Open(const WindowArgs& args) override;
    void Close() override;
    bool Closable() const override { return true; }
    engine::Button* DefaultButton() const override;

    // Takes reward i with every penalty, then closes.
    void Choose(size_t index);
    std::vector<engine::SceneObject*> PenaltyEntries() const;
    std::vector<engine::SceneObject*> RewardEntries() const;
    UniversalButton* CloseButton() const { return _closeButton.Get(); }
    // The panel that fades and slides in.
    engine::CanvasGroup* Container() const { return _container.Get(); }

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_fader", _fader);
        v("_container", _container);
        v("_penalties", _penalties);
        v("_rewards", _rewards);
        v("_closeButton", _closeButton);
    }

private:
    engine::Ref<engine::CanvasGroup> _fader;
    engine::Ref<engine::CanvasGroup> _container;
    engine::Ref<engine::UIList> _penalties;
    engine::Ref<engine::UIList> _rewards;
    engine::Ref<UniversalButton> _closeButton;
    ChestCursedWindowArgs _args;
};

}  // namespace game
