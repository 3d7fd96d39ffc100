#pragma once

#include "game/core/manager.h"

namespace game {

// The tutorial is the quests' guided sequences (the quest manager runs them); this manager only
// holds its place in the game's list and sets nothing up.
class TutorialManager : public Manager {
public:
    void Install() override {}

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
