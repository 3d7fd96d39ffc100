/*
 * Answers the static queries by looking up the current world's InputSystem on every call, so a
 * change of world needs no reset here; the screen size comes from Screen and needs no world.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
const InputSystem* Current() {
    return World::HasCurrent() ? World::Current().GetSystem<InputSystem>() : nullptr;
}
// Lives as long as the program, so Touches can return a reference to it.
const std::vector<Touch> kNoTouches;
}  // namespace

const std::vector<Touch>& Input::Touches() {
    const InputSystem* input = Current();
    return input ? input->Touches() : kNoTouches;
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

Touch Input::GetTouch(int index) {
    // Tested before the cast, which would turn -1 into a huge index; at() throws for indices past
    // the end.
    if (index < 0) throw std::out_of_range("Touch index out of range");
    return Touches().at(static_cast<size_t>(index));
}

bool Input::ActionPressed(InputAction action) {
    const InputSystem* input = Current();
    if (!input) return false;
    const auto& actions = input->Actions();
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

int Input::ScreenWidth() {
    return Screen::Width();
}

int Input::ScreenHeight() {
    return Screen::Height();
}

}  // namespace engine
