/*
 * Remembers the alpha even without a canvas group, so Alpha() still answers.
 */
#include "game/core/loading_screen.h"

namespace game {

void LoadingScreen::SetAlpha(float alpha) {
    _alpha = alpha;
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

}  // namespace game
