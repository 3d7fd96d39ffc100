#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/input/input_action.h"
#include "engine/input/touch.h"

namespace engine {

class Component;
class Selectable;

// Hands the world's input to the interface before the game sees it. Each pass, every pointer
// finger's press, move, release and cancel goes to UIPointer; a finger pressed on the interface
// belongs to it until it lifts, and the game leaves it alone (Owns). The keys' navigation actions
// move UIFocus and Enter presses the focused widget; what the interface does not take (Enter with
// nothing focused, Escape, the gamepad's B) goes to the handler the game set.
// A pass runs at the start of every fixed step, so that a press lands in the simulation's clock,
// and at the start of every frame while the game is paused, when no fixed step runs. The mouse's
// hover highlight follows the frames.
class InterfaceInput final : public System {
public:
    // What the game does with an action the interface left: true when it used it.
    using ActionHandler = std::function<bool(InputAction)>;

    // The handler lives while its owner does.
    static void SetActionHandler(Component& owner, ActionHandler handler);
    // Whether the finger went down on the interface: the game ignores it, in the pass it lifts in
    // too.
    static bool Owns(int fingerId);
    // While off (the game has no window open), the navigation actions and Enter go straight to
    // the handler and nothing is focused: in a run the arrows look and Space dashes.
    static void SetNavigation(bool on);
    // Whether the touch is one the game should read.
    static bool ForGame(const Touch& touch) { return !Owns(touch.fingerId); }

    SystemOrder Order() const override { return SystemOrder::Interface; }
    void OnBeginFrame() override;
    void OnBeginFixedStep() override;

private:
    void Pass();
    void RoutePointers();
    void HandleActions();
    bool HandleAction(InputAction action);
    void Hover();

    std::vector<int> _owned;
    std::vector<int> _lifted;  // owned until the next pass
    Ref<Component> _handlerOwner;
    ActionHandler _handler;
    Ref<Selectable> _hovered;
    bool _navigation = true;
};

}  // namespace engine
