/*
 * Invokes the click listeners, unless the button is inactive, disabled or not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace engine
