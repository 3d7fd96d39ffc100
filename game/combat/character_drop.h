#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/character.h"
#include "game/loot/drop_table.h"

namespace game {

struct CharacterDiedEvent;

// Drops loot from its table at the character's body point when the character dies.
class CharacterDrop : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_dropTable", _dropTable);
        v("_character", _character, engine::kNotRequired);  // its own figure when unset
    }

private:
    void OnDied(const CharacterDiedEvent& e);
    engine::Ref<DropTable> _dropTable;
    engine::Ref<Character> _character;
};

}  // namespace game
