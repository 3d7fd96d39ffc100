/*
 * Builds the entries of a player's hero when the window opens, then lets them be selected or
 * dropped and shows the run's totals. The four loaders add entries through AddView, which records
 * each one in two parallel lists, the view and its section, matched by index; whatever changes one
 * list must change the other. Entries are loaded only by Open, while FixedUpdate can renew the
 * totals on a timer. The number of major glyphs is counted from the entries, so it has to be
 * written after they change.
 */
#include "game/presentation/info_window.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/number_text.h"
#include "game/presentation/text_format.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/glyph.h"
#include "game/progression/talent.h"
#include "game/run/stage_manager.h"

namespace game {

InfoWindowArgs::InfoWindowArgs(PlayerManager* player, InfoSection section)
    : Player(player), Section(section) {}

void InfoWindow::Install() {
    Window::Install();
    if (UniversalButton* close = _closeButton.Get())
        close->SetAction(ButtonAction::Pressed([this] { Close(); }));
}

void InfoWindow::Open(const WindowArgs& args) {
    // Opening an active window is ignored: its entries, arguments and scroll position stay as they
    // are until it has been closed.
    if (Active()) return;
    Window::Open(args);
    const auto* info = dynamic_cast<const InfoWindowArgs*>(&args);
    // Copied because the reference is only sure to live for this call, while later refreshes and
    // drops still need the player. Arguments of another type give default ones.
    _args = info ? InfoWindowArgs(info->Player.Get(), info->Section) : InfoWindowArgs();
    _hasArgs = info != nullptr;
    _refreshTimer = REFRESH_PERIOD;
    // Old entries go before the loaders add new ones, and the totals follow the loaders because
    // one of them counts the loaded views.
    Clear();
    LoadWeaponViews();
    LoadTalentViews();
    LoadMajorGlyphViews();
    LoadMinorGlyphViews();
    UpdateTotalValues();
    ShowPanels(_fader.Get(), _container.Get());
    if (_args.Section != InfoSection::None) ScrollSection(_args.Section);
}

// Tooltips belong to the UI manager and not to this window, so they are hidden here. The entries
// aren't cleared on this path; the next Open does that.
void InfoWindow::Close() {
    if (UIManager* ui = Game::UI()) ui->HideTooltips();
    CloseImmediate();
}

void InfoWindow::Clear() {
    engine::World& world = engine::World::Current();
    // A view destroyed meanwhile is skipped, but its place in the lists goes with the others.
    for (const engine::Ref<InfoItemView>& view : _views)
        if (view) world.Destroy(&view->Owner());
    _views.clear();
    _sections.clear();
    _selected = nullptr;
}

// Relies on both lists having the same length. Views come out in the order they were added,
// without those destroyed meanwhile.
std::vector<InfoItemView*> InfoWindow::ViewsOf(InfoSection section) const {
    std::vector<InfoItemView*> out;
    for (size_t i = 0; i < _views.size(); ++i)
        if (_sections[i] == section && _views[i]) out.push_back(_views[i].Get());
    return out;
}

InfoItemView* InfoWindow::AddView(const InfoItemView* original, engine::SceneObject* container,
                                  InfoSection section) {
    if (!original || !container) return nullptr;
    engine::SceneObject* object = engine::Instantiate(original->Owner(), container);
    if (!object) return nullptr;
    // Activated explicitly, so that an inactive object can serve as the original.
    object->SetActive(true);
    auto* view = object->GetComponent<InfoItemView>();
    // Without the component the copy could not be tracked or cleared later, so it is destroyed at
    // once.
    if (!view) {
        engine::World::Current().Destroy(object);
        return nullptr;
    }
    _views.emplace_back(view);
    _sections.push_back(section);
    // The listener holds a reference and not a bare pointer, so a press that arrives after the
    // view is destroyed does nothing.
    if (engine::Button* button = view->Button())
        button->OnClick().Add([this, ref = engine::Ref<InfoItemView>(view)] {
            if (ref) Select(ref.Get());
        });
    return view;
}

namespace {
// A hero already being destroyed counts as none, and the loaders then add no entries.
Character* HeroOf(const InfoWindowArgs* args) {
    const PlayerManager* player = args ? args->Player.Get() : nullptr;
    Character* hero = player ? player->Character() : nullptr;
    return hero && !hero->Owner().IsDestroying() ? hero : nullptr;
}
}  // namespace

void InfoWindow::LoadWeaponViews() {
    Character* hero = HeroOf(Args());
    if (!hero) return;
    for (const engine::Ref<Weapon>& ref : hero->Weapons())
        if (Weapon* weapon = ref.Get())
            if (InfoItemView* view =
                    AddView(_infoItemView.Get(), _weaponViewsContainer.Get(), InfoSection::Weapons))
                view->ShowItem(*weapon);
}

void InfoWindow::LoadTalentViews() {
    Character* hero = HeroOf(Args());
    if (!hero) return;
    for (const TalentWrapper& talent : hero->Talents()) {
        const Talent* t = talent.Talent.Get();
        // Only talents that have been applied and are marked for this window get an entry.
        if (!t || !t->ShowInInfo || !talent.Applied) continue;
        if (InfoItemView* view =
                AddView(_infoTalentView.Get(), _talentViewsContainer.Get(), InfoSection::Talents))
            view->ShowTalent(talent);
    }
}

void InfoWindow::LoadMajorGlyphViews() {
    Character* hero = HeroOf(Args());
    if (!hero) return;
    for (const engine::Ref<Glyph>& ref : hero->Glyphs()) {
        Glyph* glyph = ref.Get();
        if (!glyph || !glyph->Major()) continue;
        auto* view = dynamic_cast<InfoMajorGlyphView*>(AddView(
            _infoMajorGlyphView.Get(), _majorGlyphViewsContainer.Get(), InfoSection::MajorGlyphs));
        if (!view) continue;
        view->ShowItem(*glyph);
        // The drop button has its own listener beside the one AddView gave the entry, and it too
        // goes through a reference that may have died.
        if (engine::Button* drop = view->DropButton()) {
            // Dropping is a change to the run: a window that only shows (the final results) has
            // no drop buttons.
            drop->Owner().SetActive(_allowInteractions);
            drop->OnClick().Add([this, ref = engine::Ref<InfoMajorGlyphView>(view)] {
                if (ref) Drop(ref.Get());
            });
        }
    }
}

void InfoWindow::LoadMinorGlyphViews() {
    Character* hero = HeroOf(Args());
    if (!hero) return;
    // Walks the same list as the major glyphs and takes the rest, so a glyph never gets an entry
    // in both sections.
    for (const engine::Ref<Glyph>& ref : hero->Glyphs())
        if (Glyph* glyph = ref.Get(); glyph && !glyph->Major())
            if (InfoItemView* view = AddView(_infoGlyphView.Get(), _glyphViewsContainer.Get(),
                                             InfoSection::MinorGlyphs))
                view->ShowItem(*glyph);
}

bool InfoWindow::Drop(InfoMajorGlyphView* view) {
    if (!view || !_allowInteractions) return false;
    PlayerManager* player = _args.Player.Get();
    Item* glyph = view->Item();
    // Nothing in the window changes until the player has really given up the glyph; if UnEquip
    // refuses, the entry stays.
    if (!player || !glyph || !player->UnEquip(glyph)) return false;
    for (size_t i = 0; i < _views.size(); ++i)
        if (_views[i].Get() == view) {
            // The same index leaves both lists. Dropping entry 2 of five moves entries 3 and 4
            // down in each, so every view keeps its section.
            _views.erase(_views.begin() + static_cast<std::ptrdiff_t>(i));
            _sections.erase(_sections.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // The open tooltip may describe the dropped glyph, so it goes with the selection; a drop of
    // another entry leaves it open.
    if (_selected.Get() == view) {
        _selected = nullptr;
        if (UIManager* ui = Game::UI()) ui->HideTooltips();
    }
    engine::World::Current().Destroy(&view->Owner());
    // Counts the entries left, which is why the view had to leave the list first: with three
    // glyphs shown, the number falls to two.
    UpdateTotalMajorGlyphs();
    return true;
}

void InfoWindow::Select(InfoItemView* view) {
    if (!view) return;
    // Setting every entry, and not just the new one, takes the mark off the earlier selection
    // without having to look it up.
    for (const engine::Ref<InfoItemView>& other : _views)
        if (other) other->SetSelected(other.Get() == view);
    _selected = view;
    UIManager* ui = Game::UI();
    const auto* rect = view->GetComponent<engine::UIRect>();
    const Item* item = view->Item();
    // A talent entry has no item: it is still selected, but a tooltip left from another entry is
    // hidden.
    if (!ui || !rect || !item) {
        if (ui) ui->HideTooltips();
        return;
    }
    if (const auto* weapon = item->Is<Weapon>())
        ui->ShowWeaponTooltip(*weapon, *rect);
    else
        ui->ShowItemTooltip(*item, *rect);
}

void InfoWindow::ScrollSection(InfoSection section) {
    engine::ScrollRect* scroll = _scroll.Get();
    engine::SceneObject* container = nullptr;
    switch (section) {
        case InfoSection::Weapons:
            container = _weaponViewsContainer.Get();
            break;
        case InfoSection::Talents:
            container = _talentViewsContainer.Get();
            break;
        case InfoSection::MajorGlyphs:
            container = _majorGlyphViewsContainer.Get();
            break;
        case InfoSection::MinorGlyphs:
            container = _glyphViewsContainer.Get();
            break;
        case InfoSection::None:
            break;
    }
    const engine::UIRect* content = scroll ? scroll->Content() : nullptr;
    const engine::UIRect* viewport = scroll ? scroll->Viewport() : nullptr;
    const auto* target = container ? container->GetComponent<engine::UIRect>() : nullptr;
    // Section None ends here too, as it has no container and so no target.
    if (!content || !viewport || !target) return;
    const engine::Rect whole = content->CanvasRect(), seen = viewport->CanvasRect();
    const engine::Rect part = target->CanvasRect();
    const float travel = whole.size.y - seen.size.y;
    // Content no taller than the viewport has nowhere to scroll, and the division below would be
    // by zero or a negative number.
    if (travel <= 0) return;
    // From the top: y grows upwards on the canvas.
    const float fromTop = (whole.min.y + whole.size.y) - (part.min.y + part.size.y);
    // The position is the share of the travel from the top. Content 1000 high in a viewport of 400
    // has a travel of 600, so a section that starts 300 below the top gives 0.5. The horizontal
    // position is kept.
    scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, fromTop / travel});
}

void InfoWindow::FixedUpdate() {
    // The timer stands still while the window is closed or live updates are off.
    if (!_realtimeUpdate || !Active()) return;
    _refreshTimer -= engine::Time::FixedDeltaTime();
    if (_refreshTimer > 0) return;
    UpdateTotalValues();
    // Starts again from the full period, so time overshot in the last step is not carried over.
    _refreshTimer = REFRESH_PERIOD;
}

void InfoWindow::SetText(engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// Each of these writes its text anew from the current state and falls back to 0 when the player or
// the stage manager is missing, so they can be called at any moment.
void InfoWindow::UpdateTotalValues() {
    UpdateTotalDamage();
    UpdateTotalTime();
    UpdateTotalEssence();
    UpdateTotalGold();
    UpdateTotalCompleted();
    UpdateCurrentGold();
    UpdateCurrentEssence();
    UpdateTotalMajorGlyphs();
}

void InfoWindow::UpdateTotalDamage() {
    const PlayerManager* player = _args.Player.Get();
    SetText(_totalDamage, GroupedNumberText(player ? player->SessionDamage() : 0));
}

void InfoWindow::UpdateTotalTime() {
    const PlayerManager* player = _args.Player.Get();
    SetText(_totalTime, DurationText(player ? player->SessionTime() : 0));
}

void InfoWindow::UpdateTotalEssence() {
    const PlayerManager* player = _args.Player.Get();
    SetText(_totalEssence, std::to_string(player ? player->SessionEssence() : 0));
}

void InfoWindow::UpdateTotalGold() {
    const PlayerManager* player = _args.Player.Get();
    SetText(_totalGold, std::to_string(player ? player->SessionGold() : 0));
}

void InfoWindow::UpdateCurrentGold() {
    const PlayerManager* player = _args.Player.Get();
    SetText(_currentGold, std::to_string(player ? player->Gold() : 0));
}

void InfoWindow::UpdateCurrentEssence() {
    const PlayerManager* player = _args.Player.Get();
    SetText(_currentEssence, std::to_string(player ? player->Essence() : 0));
}

void InfoWindow::UpdateTotalCompleted() {
    // Progress comes from the stage manager, not from the player in the arguments.
    const StageManager* stage = Game::Stage();
    // The numbers go in before the translation, so Translate is given the key together with the
    // finished counts, as in "@COMPLETED_STAGES (3/10)".
    SetText(_totalCompleted, Translate(FillPlaceholders("@COMPLETED_STAGES ({0}/{1})",
                                                        stage ? stage->CompletedStages() : 0,
                                                        stage ? stage->TotalStages() : 0)));
}

void InfoWindow::UpdateTotalMajorGlyphs() {
    const PlayerManager* player = _args.Player.Get();
    // Taken from the entries on show and not from the hero's glyphs, so it matches what the window
    // lists; the limit beside it comes from the player.
    const size_t shown = ViewsOf(InfoSection::MajorGlyphs).size();
    SetText(_majorGlyphs, Translate(FillPlaceholders("@MAJOR_GLYPHS ({0}/{1})", shown,
                                                     player ? player->ModedMajorGlyphs() : 0)));
}

}  // namespace game
