/*
 * Picks the title and icon a quest shows, trying weapon, glyph and talent rewards in that order.
 * Only the front of each list is looked at: a null first weapon leads on to the glyphs even when a
 * second weapon is set.
 */
#include "game/progression/quest.h"

#include "game/combat/weapon.h"
#include "game/progression/glyph.h"
#include "game/progression/talent.h"

namespace game {

Lstring Quest::GetTitle() const {
    if (!UseRewardName) return Name;
    if (!WeaponRewards.empty() && WeaponRewards.front())
        return Lstring{"@WEAPON: " + WeaponRewards.front()->Name};
    if (!GlyphRewards.empty() && GlyphRewards.front())
        return Lstring{"@GLYPH: " + GlyphRewards.front()->Name};
    // A talent's name is used without a prefix.
    if (!TalentRewards.empty() && TalentRewards.front()) return TalentRewards.front()->Name;
    return Name;
}

std::string Quest::GetIcon() const {
    if (!UseRewardIcon) return Icon;
    if (!WeaponRewards.empty() && WeaponRewards.front()) return WeaponRewards.front()->Icon;
    if (!GlyphRewards.empty() && GlyphRewards.front()) return GlyphRewards.front()->Icon;
    if (!TalentRewards.empty() && TalentRewards.front()) return TalentRewards.front()->Icon;
    return Icon;
}

}  // namespace game
