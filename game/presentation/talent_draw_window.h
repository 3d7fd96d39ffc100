#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_list.h"
#include "game/presentation/window.h"
#include "game/progression/talent_wrapper.h"

namespace game {

class Character;

struct TalentDrawWindowArgs : WindowArgs {
    engine::Ref<game::Character> Character;
    // The character's own wrapper of a talent it holds, else a wrapper not applied at tier 0.
    std::vector<TalentWrapper> Offers;
};

// A run's talent draw: one entry per offer, with its name, the tier it would reach and what that
// tier gives. Exactly one is chosen; the character learns it and the window fades out.
//
// Each entry (made from the list's template) carries a button, a text "Label" and a text
// "Description".
class TalentDrawWindow : public Window {
public:
    void Open(const WindowArgs& args) override;
    bool Closable() const override { return false; }
    // Learns offer i; nothing once one was chosen.
    void Choose(size_t index);
    std::vector<engine::SceneObject*> OfferEntries() const;
    const std::vector<TalentWrapper>& Offers() const { return _args.Offers; }
    bool Chosen() const { return _chosen; }
    // The panel that fades and slides in.
    engine::CanvasGroup* Container() const { return _container.Get(); }

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_fader", _fader);
        v("_container", _container);
        v("_offers", _offers);
    }

private:
    engine::Ref<engine::CanvasGroup> _fader;
    engine::Ref<engine::CanvasGroup> _container;
    engine::Ref<engine::UIList> _offers;
    TalentDrawWindowArgs _args;
    bool _chosen = false;
};

}  // namespace game
