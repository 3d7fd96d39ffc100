/*
 * Presents a set of talents and hands the chosen one to the character. Open keeps its own copy of
 * the arguments, because the button callbacks hold only a position and Choose looks it up in that
 * copy later. Entry and offer therefore share one index for as long as the window is up.
 */
#include "game/presentation/talent_draw_window.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/combat/character.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/talent.h"

namespace game {
namespace {

// An entry without a child of that name, or whose child has no text, is left as it is.
void SetText(engine::SceneObject& entry, const char* name, const std::string& text) {
    if (engine::SceneObject* child = entry.Find(name))
        if (auto* t = child->GetComponent<engine::Text>()) t->SetText(text);
}

}  // namespace

void TalentDrawWindow::Open(const WindowArgs& args) {
    if (Active()) return;
    Window::Open(args);
    const auto* draw = dynamic_cast<const TalentDrawWindowArgs*>(&args);
    // Arguments of another type give an empty list of offers.
    _args = draw ? *draw : TalentDrawWindowArgs();
    _chosen = false;
    if (engine::UIList* list = _offers.Get()) {
        std::vector<engine::SceneObject*> entries = list->Resize(_args.Offers.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const TalentWrapper& offer = _args.Offers[i];
            if (const Talent* talent = offer.Talent.Get()) {
                // A held talent offers its next tier.
                const int tier = offer.Applied ? offer.Tier + 1 : offer.Tier;
                // Tiers count from 0 but are shown from 1: a talent held at tier 1 with a highest
                // tier of 4 is offered at tier 2 and reads 3/5.
                SetText(*entries[i], "Label",
                        fmt::format("{}  {}/{}", Translate(talent->Name.Key), tier + 1,
                                    talent->MaxTier() + 1));
                const std::string tierText = talent->GetTierDescription(tier);
                // The tier's text is itself translated and goes on a second line; without one the
                // general description stands alone.
                SetText(*entries[i], "Description",
                        tierText.empty() ? Translate(talent->Descritpion.Key)
                                         : fmt::format("{}\n{}", Translate(talent->Descritpion.Key),
                                                       Translate(tierText)));
            }
            if (auto* button = entries[i]->GetComponent<engine::Button>()) {
                // Removes callbacks from an earlier draw, so that one press makes one choice.
                button->OnClick().Clear();
                button->OnClick().Add([this, i] { Choose(i); });
            }
        }
    }
    ShowPanels(_fader.Get(), _container.Get());
}

void TalentDrawWindow::Choose(size_t index) {
    if (!Active() || _chosen || index >= _args.Offers.size()) return;
    // Set before learning and closing, so a second press while the window fades out cannot teach
    // another talent.
    _chosen = true;
    // If the character is gone, nothing is learned but the window still closes.
    if (game::Character* character = _args.Character.Get())
        character->LearnTalent(_args.Offers[index].Talent.Get());
    CloseImmediate();
}

std::vector<engine::SceneObject*> TalentDrawWindow::OfferEntries() const {
    const engine::UIList* list = _offers.Get();
    return list ? list->Entries() : std::vector<engine::SceneObject*>{};
}

}  // namespace game
