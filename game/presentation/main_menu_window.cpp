/*
 * Runs the main menu: it lists characters and difficulties, stores the player's choices in the
 * profile and shows the chosen character's model in front of the camera. Install wires the
 * buttons, Open builds the lists, and each selection writes to the profile and then calls Refresh.
 * Refresh reads everything back from the profile, the tables and the player, so the window keeps
 * no selection of its own. Starting a run is left to whoever listens for the event that Play
 * raises.
 */
#include "game/presentation/main_menu_window.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/core/core_manager.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/persistence/profile_manager.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/quest_window.h"
#include "game/presentation/settings_window.h"
#include "game/presentation/talent_learn_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/quest_manager.h"

namespace game {

// Null while the play button is hidden, which Refresh does for a locked character.
engine::Button* MainMenuWindow::DefaultButton() const {
    UniversalButton* play = _playButton.Get();
    return play && play->Active() ? play->Button() : nullptr;
}
namespace {

const PlayableCharacterTable* Characters() {
    CoreManager* core = Game::Core();
    return core ? core->Get<PlayableCharacterTable>() : nullptr;
}

// The difficulties the menu offers: the enabled ones, in table order.
std::vector<Difficulty*> EnabledDifficulties() {
    // Positions in this list, not in the table, are the indices of the menu entries: with A, a
    // disabled B, and C, index 1 means C. BuildLists, SelectDifficulty and Refresh all have to use
    // this same list.
    std::vector<Difficulty*> out;
    CoreManager* core = Game::Core();
    if (const auto* table = core ? core->Get<DifficultiesTable>() : nullptr)
        for (const engine::Ref<Difficulty>& d : table->Difficulties)
            if (d && d->Enabled) out.push_back(d.Get());
    return out;
}

// Going through the registering form of Get makes the label follow later language changes without
// the lists being rebuilt.
void SetLabel(engine::SceneObject& entry, const std::string& key) {
    if (engine::SceneObject* label = entry.Find("Label"))
        if (auto* text = label->GetComponent<engine::Text>()) {
            LocalizationManager* localization = Game::Localization();
            text->SetText(localization ? localization->Get(key, *text) : key);
        }
}

// Replaces whatever handlers the button had, so building the lists again on the next opening does
// not stack up actions.
void OnClick(engine::SceneObject& entry, std::function<void()> action) {
    if (auto* button = entry.GetComponent<engine::Button>()) {
        button->OnClick().Clear();
        button->OnClick().Add(std::move(action));
    }
}

void SetChosen(engine::SceneObject& entry, bool chosen) {
    if (auto* button = entry.GetComponent<engine::Button>()) button->SetHighlighted(chosen);
}

}  // namespace

void MainMenuWindow::Install() {
    Window::Install();
    if (UniversalButton* play = _playButton.Get())
        play->SetAction(ButtonAction::Pressed([this] { Play(); }));
    if (UniversalButton* difficulty = _difficultyButton.Get())
        difficulty->SetAction(ButtonAction::Pressed([this] { ShowDifficulties(); }));
    if (UniversalButton* talents = _talentButton.Get())
        talents->SetAction(ButtonAction::Pressed([] {
            if (UIManager* ui = Game::UI()) ui->OpenWindow<TalentLearnWindow>();
        }));
    if (UniversalButton* quests = _questButton.Get())
        quests->SetAction(ButtonAction::Pressed([] {
            if (UIManager* ui = Game::UI()) ui->OpenWindow<QuestWindow>();
        }));
    if (UniversalButton* settings = _settingsButton.Get())
        settings->SetAction(ButtonAction::Pressed([] {
            if (UIManager* ui = Game::UI()) ui->OpenWindow<SettingsWindow>();
        }));
}

void MainMenuWindow::Open(const WindowArgs& args) {
    // Opening a window that is already active changes nothing, not even the lists or an open
    // difficulty panel.
    if (Active()) return;
    Window::Open(args);
    if (engine::CanvasGroup* panel = _difficultyPanel.Get()) panel->Owner().SetActive(false);
    // Has to precede Refresh, which highlights and locks the entries created here.
    BuildLists();
    Refresh();
}

void MainMenuWindow::BuildLists() {
    const PlayableCharacterTable* characters = Characters();
    if (engine::UIList* list = _characters.Get()) {
        // A missing table counts as zero characters, which empties the list and keeps the loop
        // below from touching the null pointer.
        size_t count = characters ? characters->PlayableCharacters.size() : 0;
        std::vector<engine::SceneObject*> entries = list->Resize(count);
        for (size_t i = 0; i < entries.size(); ++i) {
            SetLabel(*entries[i], characters->PlayableCharacters[i].Name);
            OnClick(*entries[i], [this, i] { SelectCharacter(int(i)); });
        }
    }
    if (engine::UIList* list = _difficulties.Get()) {
        std::vector<Difficulty*> difficulties = EnabledDifficulties();
        std::vector<engine::SceneObject*> entries = list->Resize(difficulties.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            SetLabel(*entries[i], difficulties[i]->Name);
            OnClick(*entries[i], [this, i] { SelectDifficulty(int(i)); });
        }
    }
}

void MainMenuWindow::SelectCharacter(int index) {
    const PlayableCharacterTable* characters = Characters();
    ProfileManager* profile = Game::Profile();
    if (!characters || characters->PlayableCharacters.empty() || !profile) return;
    // Stored even while the character is locked: the lock shows instead of the play button.
    profile->SetPlayableCharacter(characters->GetByIndex(index));
    Refresh();
}

void MainMenuWindow::SelectDifficulty(int index) {
    // Built anew at the click, so the index is checked against the difficulties enabled now.
    std::vector<Difficulty*> difficulties = EnabledDifficulties();
    ProfileManager* profile = Game::Profile();
    if (index < 0 || index >= int(difficulties.size()) || !profile) return;
    // The entry of a locked difficulty can still be clicked, as Refresh only shows its lock; this
    // check is what rejects the choice.
    if (!QuestManager::RequirementsMet(difficulties[size_t(index)]->RequiredQuests, true)) return;
    profile->SetDifficulty(difficulties[size_t(index)]);
    Refresh();
}

// With no characters or no profile there is nothing to lock, so the answer is false and the play
// button stays.
bool MainMenuWindow::Locked() const {
    const PlayableCharacterTable* characters = Characters();
    const ProfileManager* profile = Game::Profile();
    if (!characters || characters->PlayableCharacters.empty() || !profile) return false;
    return !QuestManager::RequirementsMet(profile->PlayableCharacter().RequiredQuests, false);
}

void MainMenuWindow::Refresh() {
    const PlayableCharacterTable* characters = Characters();
    const ProfileManager* profile = Game::Profile();
    LocalizationManager* localization = Game::Localization();
    // Registers the element with its newest key, so the name of a character chosen earlier does
    // not come back on a language change.
    auto translate = [&](engine::Text* text, const std::string& key) {
        if (text) text->SetText(localization ? localization->Get(key, *text) : key);
    };
    int chosen = profile ? profile->PlayableCharacterIndex() : 0;
    if (characters && !characters->PlayableCharacters.empty() && profile) {
        const PlayableCharacter& character = profile->PlayableCharacter();
        // The place in the character table, which is also the order of the list entries, decides
        // which entry is highlighted.
        chosen = characters->IndexOf(character);
        translate(_characterName.Get(), character.Name);
        translate(_characterDescription.Get(), character.Description);
    }
    if (engine::UIList* list = _characters.Get()) {
        std::vector<engine::SceneObject*> entries = list->Entries();
        for (size_t i = 0; i < entries.size(); ++i) SetChosen(*entries[i], int(i) == chosen);
    }
    if (engine::UIList* list = _difficulties.Get()) {
        std::vector<Difficulty*> difficulties = EnabledDifficulties();
        std::vector<engine::SceneObject*> entries = list->Entries();
        const Difficulty* current = profile ? profile->Difficulty() : nullptr;
        // Stops at the shorter of the two, since the entries were made by BuildLists and the
        // enabled difficulties are read anew.
        for (size_t i = 0; i < entries.size() && i < difficulties.size(); ++i) {
            bool locked = !QuestManager::RequirementsMet(difficulties[i]->RequiredQuests, false);
            if (engine::SceneObject* lock = entries[i]->Find("Lock")) lock->SetActive(locked);
            SetChosen(*entries[i], difficulties[i] == current);
        }
    }
    if (const Difficulty* current = profile ? profile->Difficulty() : nullptr)
        translate(_difficultyName.Get(), current->Name);
    const PlayerManager* player = Game::Player();
    if (engine::Text* essence = _essence.Get())
        essence->SetText(std::to_string(player ? player->Essence() : 0));
    if (engine::Text* level = _level.Get())
        level->SetText(std::to_string(player ? player->Level() : 0));
    bool locked = Locked();
    if (engine::SceneObject* lock = _lock.Get()) lock->SetActive(locked);
    // The lock and the play button exclude each other: one shows exactly when the other is hidden.
    if (UniversalButton* play = _playButton.Get()) play->SetActive(!locked);
    ShowView();
}

// Swaps the displayed model only when the chosen character's template differs from the one shown,
// so repeated calls to Refresh do not create it again.
void MainMenuWindow::ShowView() {
    const PlayableCharacterTable* characters = Characters();
    const ProfileManager* profile = Game::Profile();
    const engine::SceneObject* view = nullptr;
    if (characters && !characters->PlayableCharacters.empty() && profile)
        view = profile->PlayableCharacter().View.Get();
    const engine::Camera* camera = engine::Camera::Main();
    engine::Scene* scene = engine::World::Current().ActiveScene();
    // Testing _view as well as the template means a copy that was destroyed in the meantime gets
    // rebuilt.
    if (_view && _viewTemplate == view) return;
    if (engine::SceneObject* old = _view.Get()) engine::World::Current().Destroy(old);
    _view = nullptr;
    // Recorded even if there is no camera or scene yet. As _view is empty then, the next call
    // passes the check above and tries again.
    _viewTemplate = view;
    if (!view || !camera || !scene) return;
    // On the ground in the middle of the camera's view (its middle where the view's ray passes),
    // facing the camera; a few metres ahead of a camera that does not look down.
    const engine::SceneObject& eye = camera->Owner();
    const engine::Vec3 forward = eye.Forward();
    // The camera's direction flattened onto the ground. A camera looking straight down leaves no
    // horizontal part, and the default forward takes over.
    engine::Vec3 ahead = engine::SafeNormalize(engine::Vec3(forward.x, 0, forward.z));
    if (ahead == engine::Vec3(0)) ahead = engine::kForward;
    const float rise = eye.Position().y - VIEW_MIDDLE;
    // Follows the view ray down to the height VIEW_MIDDLE: with a rise of 4 and forward.y of -0.5
    // it goes 8 units along the ray, which descends exactly 4. The -0.05 limit keeps a nearly
    // level ray, whose crossing would lie more than 20 times the rise away, from placing the model
    // far off.
    engine::Vec3 at = forward.y < -0.05f && rise > 0
                          ? eye.Position() + forward * (rise / -forward.y)
                          : eye.Position() + ahead * VIEW_DISTANCE;
    // The point found lies at the model's middle height or at the camera's own, so it is brought
    // down to the ground.
    at.y = 0;
    engine::SceneObject* copy =
        engine::Instantiate(*view, at, engine::LookRotation(-ahead), nullptr, scene);
    copy->SetPresentation(true);
    // Makes the copy visible even if its template is inactive.
    copy->SetActive(true);
    _view = copy;
}

// Closes the difficulty panel and raises the request; nothing here waits for the run or closes the
// window.
void MainMenuWindow::Play() {
    if (engine::CanvasGroup* panel = _difficultyPanel.Get()) panel->Owner().SetActive(false);
    engine::LogInfo("[MainMenuWindow] Play");
    GameEvents::Raise(NewRunRequestedEvent());
}

void MainMenuWindow::ShowDifficulties() {
    engine::CanvasGroup* panel = _difficultyPanel.Get();
    if (!panel) return;
    // Activated before the fade, so without a UI manager the panel still appears, only without
    // fading in.
    panel->Owner().SetActive(true);
    if (UIManager* ui = Game::UI()) ui->FadeIn(*panel);
}

}  // namespace game
