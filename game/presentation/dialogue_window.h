#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/enum_names.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

class PlayerManager;
struct WindowClosedEvent;

enum class DialogueButtonStyle { Green = 0, Orange = 1, Red = 2, Purple = 3, Default = 4 };
constexpr std::array<engine::EnumName<DialogueButtonStyle>, 5> EnumNames(DialogueButtonStyle) {
    return {{{DialogueButtonStyle::Green, "Green"},
             {DialogueButtonStyle::Orange, "Orange"},
             {DialogueButtonStyle::Red, "Red"},
             {DialogueButtonStyle::Purple, "Purple"},
             {DialogueButtonStyle::Default, "Default"}}};
}

struct DialogueButton {
    ButtonAction Button;
    std::string Text;  // a localisation key
    DialogueButtonStyle Style = DialogueButtonStyle::Default;
};

struct DialogueArgs : WindowArgs {
    DialogueArgs() = default;
    DialogueArgs(std::string title, std::string description, std::vector<DialogueButton> buttons,
                 PlayerManager* player = nullptr, bool showGold = false, bool showEssence = false,
                 bool animate = true)
        : Title(std::move(title)),
          Description(std::move(description)),
          Buttons(std::move(buttons)),
          Player(player),
          ShowGold(showGold),
          ShowEssence(showEssence),
          Animate(animate) {}

    std::string Title;
    std::string Description;
    std::vector<DialogueButton> Buttons;
    PlayerManager* Player = nullptr;
    bool ShowGold = false;
    bool ShowEssence = false;
    bool Animate = true;
    // Cleared for a dialogue that must be answered with a button: Close() is then refused.
    bool Closable = true;
};

// The colours of one button style.
struct DialogueButtonColors {
    DialogueButtonStyle Style = DialogueButtonStyle::Default;
    engine::Color Base;
    engine::Color Highlight;
    engine::Color TextColor;

    template <class V>
    void Visit(V& v) {
        v("Style", Style);
        v("Base", Base);
        v("Highlight", Highlight);
        v("TextColor", TextColor);
    }
};

// One button of the dialogue: a universal button with a label and a background in its style's
// colours.
class DialogueButtonView : public engine::Component {
public:
    // The colours of a style the view has no settings for: loud, so that it is noticed.
    static constexpr DialogueButtonColors NOT_SET{
        DialogueButtonStyle::Default, {1, 0, 1, 1}, {1, 0.5f, 1, 1}, {1, 1, 1, 1}};

    void Set(const DialogueButton& button, std::function<bool()> action);
    void Clear();
    UniversalButton* Button() const { return _button.Get(); }
    const DialogueButtonColors& ColorsOf(DialogueButtonStyle style) const;

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_background", _background);
        v("_text", _text);
        v("_styles", _styles);
    }

private:
    engine::Ref<UniversalButton> _button;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Text> _text;
    std::vector<DialogueButtonColors> _styles;
};

// The one generic dialogue: a title, a description, up to as many buttons as it has views, and
// the player's currencies when asked. A counted press closes it, unless the action opened a
// window in its place; a press that did not count (a payment that failed) leaves it open.
class DialogueWindow : public Window, public engine::PointerHandler {
public:
    void Install() override;
    void Open(const WindowArgs& args) override;
    // Refused while the dialogue is not closable.
    void Close() override;
    bool Closable() const override { return !_args || _args->Closable; }
    // The first button shown: the answer the dialogue leads with.
    engine::Button* DefaultButton() const override;
    const std::optional<DialogueArgs>& Args() const { return _args; }
    const std::vector<engine::Ref<DialogueButtonView>>& Views() const { return _views; }
    engine::Text* Description() const { return _description.Get(); }

    // A tap on a link of the description opens its address.
    unsigned Events() const override { return engine::kPointerClick; }
    void OnPointerClick(const engine::PointerEvent& e) override;

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_fader", _fader);
        v("_container", _container);
        v("_goldContainer", _goldContainer);
        v("_essenceContainer", _essenceContainer);
        v("_gold", _gold);
        v("_essence", _essence);
        v("_title", _title);
        v("_description", _description);
        v("_views", _views);
    }

private:
    void Refresh();
    bool Press(size_t index);
    void OnWindowClosed(const WindowClosedEvent& e);

    engine::Ref<engine::CanvasGroup> _fader;
    engine::Ref<engine::CanvasGroup> _container;
    engine::Ref<engine::SceneObject> _goldContainer;
    engine::Ref<engine::SceneObject> _essenceContainer;
    engine::Ref<engine::Text> _gold;
    engine::Ref<engine::Text> _essence;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    std::vector<engine::Ref<DialogueButtonView>> _views;
    std::optional<DialogueArgs> _args;
    unsigned _generation = 0;  // grows with every Open
};

}  // namespace game
