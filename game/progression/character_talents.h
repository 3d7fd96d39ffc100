#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/tables/talents_table.h"

namespace game {

class Character;

// The talents a playable character can draw in a run (from a skill chest).
class CharacterTalents final : public engine::Component {
public:
    static constexpr int DRAW_SIZE = 3;

    TalentsTable* TalentTable() const { return _talentTable.Get(); }
    void SetTalentTable(TalentsTable* table) { _talentTable = table; }

    // Offers the character up to DRAW_SIZE talents of its table, none already at its highest
    // tier, in the talent draw window; nothing without a table or with nothing left to offer.
    static void DrawTalent(Character& character);

    template <class V>
    void Visit(V& v) {
        v("_talentTable", _talentTable);
    }

private:
    engine::Ref<TalentsTable> _talentTable;
};

}  // namespace game
