/*
 * Declares a window that fills four section containers with one view per item and keeps those
 * views for as long as it is open. The caller's arguments name the player and, optionally, a
 * section, and the window holds its own copy of them for the Update and Load methods to draw on.
 * Visit exposes the authored references and flags by name, while the arguments, the selection, the
 * timer and the view lists are runtime state that it leaves out. The text and view accessors hand
 * out pointers for reading, and changes go through the window's methods.
 */
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/info_item_view.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

// Only forward-declared here, so code that reaches through InfoWindowArgs::Player has to include
// the player manager's own header.
class PlayerManager;

// None stands for no particular section and is the default in the arguments.
enum class InfoSection { None = 0, Weapons = 1, Talents = 2, MajorGlyphs = 3, MinorGlyphs = 4 };

struct InfoWindowArgs : WindowArgs {
    // With both parameters defaulted this is also the default constructor, which the window's
    // _args member needs. Being explicit, it keeps a bare player pointer from turning into
    // arguments unnoticed.
    explicit InfoWindowArgs(PlayerManager* player = nullptr,
                            InfoSection section = InfoSection::None);
    engine::Ref<PlayerManager> Player;
    InfoSection Section = InfoSection::None;
};

struct StatisticWindowArgs : InfoWindowArgs {
    // Hands on only the player, so the base constructor receives its default section, None.
    explicit StatisticWindowArgs(PlayerManager* player = nullptr, bool finalResults = false)
        : InfoWindowArgs(player), FinalResults(finalResults) {}
    bool FinalResults = false;
};

// What the player carries and the run's totals: the weapons, the talents worth showing, the major
// glyphs (each with its drop button) and the minor glyphs, one view each; a view pressed is
// selected and shows its tooltip. Without a live hero the sections stay empty.
class InfoWindow : public Window {
public:
    static constexpr float REFRESH_PERIOD = 1.0f;

    void Install() override;
    void Open(const WindowArgs& args) override;
    void Close() override;
    bool Closable() const override { return true; }

    void Select(InfoItemView* view);
    void ScrollSection(InfoSection section);
    void UpdateTotalValues();
    void UpdateTotalDamage();
    void UpdateTotalTime();
    void UpdateTotalEssence();
    void UpdateTotalGold();
    void UpdateTotalCompleted();
    void UpdateCurrentGold();
    void UpdateCurrentEssence();
    void UpdateTotalMajorGlyphs();
    void LoadWeaponViews();
    void LoadTalentViews();
    void LoadMajorGlyphViews();
    void LoadMinorGlyphViews();
    // Destroys the views of the last opening.
    void Clear();
    // Drops the view's glyph through the player; on success the view goes and the count follows.
    bool Drop(InfoMajorGlyphView* view);

    // The window's own list, not a copy: adding or removing views while iterating over it
    // invalidates the iterators.
    const std::vector<engine::Ref<InfoItemView>>& Views() const { return _views; }
    // Returns plain pointers in a new list, which does not follow later changes. Ask again after
    // Clear or a successful Drop, since both destroy views.
    std::vector<InfoItemView*> ViewsOf(InfoSection section) const;
    // Null until a view has been selected.
    InfoItemView* SelectedView() const { return _selected.Get(); }
    bool AllowInteractions() const { return _allowInteractions; }
    UniversalButton* CloseButton() const { return _closeButton.Get(); }
    engine::CanvasGroup* Container() const { return _container.Get(); }
    engine::ScrollRect* Scroll() const { return _scroll.Get(); }
    // The text accessors return pointers to const, so outside code can read the shown values but
    // not set them.
    const engine::Text* TotalTimeText() const { return _totalTime.Get(); }
    const engine::Text* TotalDamageText() const { return _totalDamage.Get(); }
    const engine::Text* TotalGoldText() const { return _totalGold.Get(); }
    const engine::Text* TotalEssenceText() const { return _totalEssence.Get(); }
    const engine::Text* TotalCompletedText() const { return _totalCompleted.Get(); }
    const engine::Text* MajorGlyphsText() const { return _majorGlyphs.Get(); }

    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        // The base window's fields go first, so they belong to the same visited set as those
        // below.
        Window::Visit(v);
        v("_fader", _fader);
        v("_container", _container);
        v("_weaponViewsContainer", _weaponViewsContainer);
        v("_talentViewsContainer", _talentViewsContainer);
        v("_majorGlyphViewsContainer", _majorGlyphViewsContainer);
        v("_glyphViewsContainer", _glyphViewsContainer);
        // This and _closeButton are the two references marked as not required, so callers of
        // Scroll() and CloseButton() must expect null.
        v("_scroll", _scroll, engine::kNotRequired);
        v("_totalTime", _totalTime);
        v("_totalDamage", _totalDamage);
        v("_majorGlyphs", _majorGlyphs);
        v("_currentGold", _currentGold);
        v("_currentEssence", _currentEssence);
        v("_totalGold", _totalGold);
        v("_totalEssence", _totalEssence);
        v("_totalCompleted", _totalCompleted);
        v("_infoItemView", _infoItemView);
        v("_infoTalentView", _infoTalentView);
        v("_infoGlyphView", _infoGlyphView);
        v("_infoMajorGlyphView", _infoMajorGlyphView);
        v("_allowInteractions", _allowInteractions);
        v("_realtimeUpdate", _realtimeUpdate);
        v("_closeButton", _closeButton, engine::kNotRequired);
    }

protected:
    // Null while no arguments are stored. Otherwise it points into the window itself, so what it
    // shows changes whenever _args is overwritten.
    const InfoWindowArgs* Args() const { return _hasArgs ? &_args : nullptr; }

private:
    // The original is const and the returned view is not, so setup for a single item belongs on
    // the returned view.
    InfoItemView* AddView(const InfoItemView* original, engine::SceneObject* container,
                          InfoSection section);
    static void SetText(engine::Ref<engine::Text>& text, const std::string& value);

    engine::Ref<engine::CanvasGroup> _fader;
    engine::Ref<engine::CanvasGroup> _container;
    engine::Ref<engine::SceneObject> _weaponViewsContainer;
    engine::Ref<engine::SceneObject> _talentViewsContainer;
    engine::Ref<engine::SceneObject> _majorGlyphViewsContainer;
    engine::Ref<engine::SceneObject> _glyphViewsContainer;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::Text> _totalTime;
    engine::Ref<engine::Text> _totalDamage;
    engine::Ref<engine::Text> _majorGlyphs;
    engine::Ref<engine::Text> _currentGold;
    engine::Ref<engine::Text> _currentEssence;
    engine::Ref<engine::Text> _totalGold;
    engine::Ref<engine::Text> _totalEssence;
    engine::Ref<engine::Text> _totalCompleted;
    engine::Ref<InfoItemView> _infoItemView;
    engine::Ref<InfoItemView> _infoTalentView;
    engine::Ref<InfoItemView> _infoGlyphView;
    engine::Ref<InfoMajorGlyphView> _infoMajorGlyphView;
    // This flag and the next are visited fields, so the values here are only defaults.
    bool _allowInteractions = true;
    bool _realtimeUpdate = false;
    engine::Ref<UniversalButton> _closeButton;

    // Held by value as the base type: a StatisticWindowArgs assigned to it loses its FinalResults,
    // so a window that needs the flag has to keep it separately.
    InfoWindowArgs _args;
    bool _hasArgs = false;
    engine::Ref<InfoItemView> _selected;
    float _refreshTimer = REFRESH_PERIOD;
    std::vector<engine::Ref<InfoItemView>> _views;
    // Runs parallel to _views: the section at index i belongs to the view at index i. With
    // Weapons, Weapons, Talents here, views 0 and 1 are weapons and view 2 is a talent. Whatever
    // adds, removes or reorders in one list must do the same in the other.
    std::vector<InfoSection> _sections;  // of each view
};

}  // namespace game
