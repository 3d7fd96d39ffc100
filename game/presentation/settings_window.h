#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/tab_group.h"
#include "engine/ui/text.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

// The player's settings in tabs: aim assist, camera and sensitivity, the four volumes, the
// language; the surrender button while a run is in progress; the version. The profile is saved
// when it closes.
class SettingsWindow : public Window {
public:
    static std::string VersionText();

    void Install() override;
    void Open(const WindowArgs& args) override;
    void Close() override;
    bool Closable() const override { return true; }
    engine::Button* DefaultButton() const override;

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_fader", _fader);
        v("_container", _container);
        v("_surrenderButton", _surrenderButton);
        v("_closeButton", _closeButton);
        v("_version", _version);
        v("_tabs", _tabs);
    }

private:
    engine::Ref<engine::CanvasGroup> _fader;
    engine::Ref<engine::CanvasGroup> _container;
    engine::Ref<UniversalButton> _surrenderButton;
    engine::Ref<UniversalButton> _closeButton;
    engine::Ref<engine::Text> _version;
    engine::Ref<engine::TabGroup> _tabs;
};

}  // namespace game
