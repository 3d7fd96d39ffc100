#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_list.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

// The menu shown after every return to the hub: the playable characters and the difficulties to
// choose from, the player's essence and level, the lock of a character not unlocked yet, and the
// play, difficulty (showing the chosen one), talent, quest and settings actions.
//
// Each character entry and each difficulty entry (made from its list's template) carries a
// button and a text named "Label"; a difficulty entry has a child "Lock" shown while it is
// locked, and a chosen entry is highlighted.
class MainMenuWindow : public Window {
public:
    static constexpr float VIEW_DISTANCE = 4.5f;
    static constexpr float VIEW_MIDDLE = 0.9f;  // the view's height in the camera's middle
    void Install() override;
    void Open(const WindowArgs& args) override;
    void Refresh();
    void SelectCharacter(int index);
    void SelectDifficulty(int index);
    UniversalButton* PlayButton() const { return _playButton.Get(); }
    engine::Button* DefaultButton() const override;
    bool Locked() const;

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_characters", _characters);
        v("_difficulties", _difficulties);
        v("_difficultyPanel", _difficultyPanel);
        v("_characterName", _characterName);
        v("_characterDescription", _characterDescription);
        v("_essence", _essence);
        v("_level", _level);
        v("_lock", _lock);
        v("_playButton", _playButton);
        v("_difficultyButton", _difficultyButton);
        v("_difficultyName", _difficultyName);
        v("_settingsButton", _settingsButton);
        v("_talentButton", _talentButton, engine::kNotRequired);
        v("_questButton", _questButton, engine::kNotRequired);
    }

private:
    void Play();
    // The chosen character's view stands before the menu's camera, a model of presentation
    // alone; made anew when the choice changes.
    void ShowView();
    void ShowDifficulties();
    void BuildLists();

    engine::Ref<engine::UIList> _characters;
    engine::Ref<engine::UIList> _difficulties;
    engine::Ref<engine::CanvasGroup> _difficultyPanel;
    engine::Ref<engine::Text> _characterName;
    engine::Ref<engine::Text> _characterDescription;
    engine::Ref<engine::Text> _essence;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::SceneObject> _lock;
    engine::Ref<UniversalButton> _playButton;
    engine::Ref<UniversalButton> _difficultyButton;
    engine::Ref<engine::Text> _difficultyName;  // the chosen one, on the difficulty button
    engine::Ref<UniversalButton> _settingsButton;
    engine::Ref<UniversalButton> _talentButton;
    engine::Ref<UniversalButton> _questButton;
    engine::Ref<engine::SceneObject> _view;
    const engine::SceneObject* _viewTemplate = nullptr;
};

}  // namespace game
