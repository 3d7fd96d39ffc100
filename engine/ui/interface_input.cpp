/*
 * Routes touches, key actions and the mouse hover to the interface, and records which fingers it
 * has taken. Pass drives the work: it forgets the fingers lifted in the pass before, routes the
 * touches, then offers the actions to the focus and after that to the game's handler. Owns reads
 * the two finger lists that routing maintains, so its answer is current only after the pass has
 * run.
 */
#include "engine/ui/interface_input.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/touch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_focus.h"

namespace engine {
namespace {

// Does not create the system, so Owns can be asked without a world or before any interface input
// exists.
InterfaceInput* Current() {
    return World::HasCurrent() ? World::Current().GetSystem<InterfaceInput>() : nullptr;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Only the topmost graphic counts: one with no enabled Selectable on itself or its ancestors hides
// any widget beneath it.
Selectable* SelectableAt(Vec2 point) {
    std::vector<Graphic*> hits = HitTest(point);
    if (hits.empty()) return nullptr;
    for (SceneObject* o = &hits.front()->Owner(); o; o = o->Parent())
        if (auto* s = o->GetComponent<Selectable>(); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace

void InterfaceInput::SetActionHandler(Component& owner, ActionHandler handler) {
    InterfaceInput& input = World::Current().EnsureSystem<InterfaceInput>();
    input._handlerOwner = &owner;
    input._handler = std::move(handler);
}

void InterfaceInput::SetNavigation(bool on) {
    InterfaceInput& input = World::Current().EnsureSystem<InterfaceInput>();
    input._navigation = on;
    if (!on) UIFocus::Set(nullptr);
}

bool InterfaceInput::Owns(int fingerId) {
    const InterfaceInput* input = Current();
    return input && (Contains(input->_owned, fingerId) || Contains(input->_lifted, fingerId));
}

void InterfaceInput::OnBeginFrame() {
    const InputSystem* input = World::Current().GetSystem<InputSystem>();
    // Outside a pause the fixed steps make the passes. Running one here as well would handle the
    // same touches and actions again.
    if (input && input->SettledPaused()) Pass();
    Hover();
}

void InterfaceInput::OnBeginFixedStep() {
    Pass();
}

void InterfaceInput::Pass() {
    // Cleared before routing, which refills it. A finger that lifts in this pass therefore still
    // counts as owned until the next one begins.
    _lifted.clear();
    RoutePointers();
    HandleActions();
}

void InterfaceInput::RoutePointers() {
    // A copy: a click may load a scene or press other fingers.
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& t : touches) {
        if (!t.pointer) continue;
        // A finger pressed outside the interface never enters _owned, so sliding onto a widget
        // later sends it neither moves nor a release.
        const bool owned = Contains(_owned, t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                if (UIPointer::Press(t.fingerId, t.position)) _owned.push_back(t.fingerId);
                break;
            case TouchPhase::Moved:
                if (owned) UIPointer::Move(t.fingerId, t.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (!owned) break;
                // The finger changes lists before its handlers run, so Owns still answers true if
                // a click handler asks.
                std::erase(_owned, t.fingerId);
                _lifted.push_back(t.fingerId);
                if (t.phase == TouchPhase::Ended)
                    UIPointer::Release(t.fingerId, t.position);
                else
                    UIPointer::Cancel(t.fingerId);
                break;
        }
    }
    // A finger the sources dropped without a release (the list no longer has it).
    std::erase_if(_owned, [&](int id) {
        // A dropped finger gets a cancel, not a release, so no widget is clicked. It does not
        // enter _lifted and stops being owned at once.
        bool gone = std::none_of(touches.begin(), touches.end(),
                                 [id](const Touch& t) { return t.fingerId == id; });
        if (gone) UIPointer::Cancel(id);
        return gone;
    });
}

void InterfaceInput::HandleActions() {
    const InputSystem* input = World::Current().GetSystem<InputSystem>();
    if (!input) return;
    const std::vector<InputAction> actions = input->Actions();
    // The game's handler sees an action only when the interface returned false for it, and only
    // while the handler's owner still exists.
    for (InputAction action : actions)
        if (!HandleAction(action) && _handler && _handlerOwner) _handler(action);
}

bool InterfaceInput::HandleAction(InputAction action) {
    if (!_navigation) return false;
    switch (action) {
        case InputAction::NavigateUp:
            return UIFocus::Move(FocusDirection::Up);
        case InputAction::NavigateDown:
            return UIFocus::Move(FocusDirection::Down);
        case InputAction::NavigateLeft:
            return UIFocus::Move(FocusDirection::Left);
        case InputAction::NavigateRight:
            return UIFocus::Move(FocusDirection::Right);
        case InputAction::FocusNext:
            return UIFocus::Next();
        case InputAction::FocusPrevious:
            return UIFocus::Next(true);
        case InputAction::Submit:
            return UIFocus::Submit();
        default:
            return false;
    }
}

void InterfaceInput::Hover() {
    const InputSystem* input = World::Current().GetSystem<InputSystem>();
    std::optional<Vec2> at = input ? input->HoverPosition() : std::nullopt;
    Selectable* now = at ? SelectableAt(*at) : nullptr;
    // Reads as null once the widget is destroyed. Comparing first means SetHovered is called only
    // on a change, with the old widget cleared before the new one is set.
    Selectable* before = _hovered.Get();
    if (now == before) return;
    if (before) before->SetHovered(false);
    if (now) now->SetHovered(true);
    _hovered = now;
}

}  // namespace engine
