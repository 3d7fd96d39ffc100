#include "game/core/loading_screen.h"

namespace game {

void LoadingScreen::SetAlpha(float alpha) {
    _alpha = alpha;
}

}  // namespace game
