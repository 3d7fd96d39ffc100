/*
 * Translates at each call, so a language change shows at the next one.
 */
#include "game/presentation/lstring.h"

#include "game/presentation/localization_manager.h"

namespace game {

std::string Lstring::Value() const {
    return Translate(Key);
}

}  // namespace game
