/*
 * Lets the player look through the talents, buy tiers with essence and sell them all back. The
 * window keeps only the selected position; Refresh derives all its texts, button states and the
 * highlight from that position and the player's current state. Opening, selecting, buying and
 * resetting therefore each end in a Refresh, and a new action that changes talents or essence
 * needs one too.
 */
#include "game/presentation/talent_learn_window.h"

#include <string>

#include "engine/ui/ui_rect.h"
#include "game/player/player_manager.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/talent_list.h"

namespace game {

void TalentLearnWindow::Install() {
    Window::Install();
    if (UniversalButton* learn = _learnButton.Get())
        learn->SetAction(ButtonAction::Pressed([this] { Learn(); }));
    if (UniversalButton* reset = _resetButton.Get())
        reset->SetAction(ButtonAction::Pressed([this] { AskReset(); }));
    if (UniversalButton* close = _closeButton.Get())
        close->SetAction(ButtonAction::Pressed([this] { Close(); }));
    // Each callback holds the node's position, so the order of _nodes must not change after this.
    // Empty references and nodes without a button are passed over.
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (TalentNode* node = _nodes[i].Get())
            if (engine::Button* button = node->Button()) {
                button->OnClick().Clear();
                button->OnClick().Add([this, i] { Select(i); });
            }
}

void TalentLearnWindow::Open(const WindowArgs& args) {
    if (Active()) return;
    Window::Open(args);
    // Each opening starts again at the first node; this has to come before Refresh, which shows
    // the selection.
    _selected = 0;
    Refresh();
    ShowPanels(_fader.Get(), _container.Get());
}

void TalentLearnWindow::Select(size_t index) {
    // A position out of range leaves the selection as it was.
    if (index >= _nodes.size()) return;
    _selected = index;
    Refresh();
}

// Null when there are no nodes or the selected reference is empty; callers have to check.
TalentNode* TalentLearnWindow::Selected() const {
    return _selected < _nodes.size() ? _nodes[_selected].Get() : nullptr;
}

void TalentLearnWindow::Refresh() {
    for (const engine::Ref<TalentNode>& node : _nodes)
        if (node) node->Refresh();
    const PlayerManager* player = Game::Player();
    if (engine::Text* essence = _essence.Get())
        essence->SetText(std::to_string(player ? player->Essence() : 0));
    if (engine::Text* level = _level.Get())
        level->SetText(std::to_string(player ? player->Level() : 0));
    TalentNode* node = Selected();
    const Talent* talent = node ? node->GetTalent() : nullptr;
    if (UIManager* ui = Game::UI())
        ui->Highlight(node ? node->GetComponent<engine::UIRect>() : nullptr);
    // Null when the player does not have the talent, and then no tier is marked as current below.
    const TalentWrapper* held = talent && player ? FindTalent(player->Talents(), talent) : nullptr;
    if (engine::Text* name = _name.Get()) name->SetText(talent ? Translate(talent->Name.Key) : "");
    if (engine::Text* description = _description.Get())
        description->SetText(talent ? Translate(talent->Descritpion.Key) : "");
    if (engine::Text* tiers = _tiers.Get()) {
        std::string text;
        // Tiers run from 0 up to and including the highest, so a MaxTier of 2 gives three lines.
        // Without a talent the loop does not run and the text is cleared.
        for (int tier = 0; talent && tier <= talent->MaxTier(); ++tier) {
            const bool current = held && held->Applied && held->Tier == tier;
            const std::string line = Translate(talent->GetTierDescription(tier));
            if (!text.empty()) text += '\n';
            // The first of the two angle brackets closes the colour tag and the second is the
            // visible marker. The other lines start with two spaces to match its width in
            // characters.
            text += current
                        ? "<color=" + std::string(CURRENT_TIER_COLOR) + ">> " + line + "</color>"
                        : "  " + line;
        }
        tiers->SetText(text);
    }
    if (engine::Text* required = _requiredLevel.Get())
        required->SetText(talent
                              ? FillPlaceholders(Translate("@UI_REQUIRED_LEVEL <color=yellow>{0}"),
                                                 talent->RequiredLevel)
                              : "");
    // Having no node counts as locked, which hides the learn button.
    const TalentNodeState state = node ? node->State() : TalentNodeState::Locked;
    if (engine::Text* cost = _cost.Get()) {
        const int price = player ? player->TalentLearnCost() : 0;
        std::string number = std::to_string(price);
        // The red is nested in the colour that the cost label opens and closes only itself.
        if (player && !player->HasEssence(price)) number = "<color=red>" + number + "</color>";
        // The cost stays visible for a locked talent, while the learn button below does not; a
        // maxed talent shows neither.
        cost->Owner().SetActive(talent && state != TalentNodeState::Maxed);
        cost->SetText(Translate("@COST <sprite=8> <color=#00FDD5>") + number);
    }
    // Too little essence does not hide the button; only the cost turns red.
    if (UniversalButton* learn = _learnButton.Get())
        learn->SetActive(talent && state != TalentNodeState::Locked &&
                         state != TalentNodeState::Maxed);
}

bool TalentLearnWindow::Learn() {
    TalentNode* node = Selected();
    PlayerManager* player = Game::Player();
    if (!node || !player || !node->GetTalent()) return false;
    const bool bought = player->BuyTalent(node->GetTalent());
    // Refreshes whether or not the purchase went through, since a bought tier changes the essence,
    // the node states and the next price.
    Refresh();
    return bought;
}

// Nothing is sold until the dialogue is answered. The amount in its text is worked out when it
// opens.
void TalentLearnWindow::AskReset() {
    UIManager* ui = Game::UI();
    PlayerManager* player = Game::Player();
    if (!ui || !player) return;
    DialogueButton reset{{ButtonAction::Pressed([this] {
                             // The player manager is fetched again because this runs later, when
                             // the one checked above may be gone.
                             if (PlayerManager* p = Game::Player()) p->SellAllTalents();
                             Refresh();
                         })},
                         "@RESET",
                         DialogueButtonStyle::Green};
    DialogueButton cancel{{ButtonAction::Pressed([] {})}, "@CANCEL", DialogueButtonStyle::Orange};
    ui->OpenWindow<DialogueWindow>(DialogueArgs(
        "@UI_RESET_ALL_TALENTS_NAME",
        FillPlaceholders(Translate("@UI_RESET_ALL_TALENTS_DESC"), player->LearnedTalentsCost()),
        {reset, cancel}, player, false, true));
}

// There is no default while the learn button is hidden, as for a locked or maxed talent.
engine::Button* TalentLearnWindow::DefaultButton() const {
    UniversalButton* learn = _learnButton.Get();
    return learn && learn->Active() ? learn->Button() : nullptr;
}

}  // namespace game
