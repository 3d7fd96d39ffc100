#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

struct WindowOpenedEvent;
struct WindowClosedEvent;

// A badge on a menu button: shown exactly while its quest conditions hold, checked whenever a
// window opens or closes and whenever the view is updated, once the game is installed.
//
// The conditions are the quest manager's; until it is built no condition is ever met, so the
// badge stays hidden.
class NotificationView : public engine::Component {
public:
    void UpdateView();
    bool Shown() const;

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_marker", _marker);
    }

private:
    void OnOpened(const WindowOpenedEvent&) { UpdateView(); }
    void OnClosed(const WindowClosedEvent&) { UpdateView(); }
    static bool ConditionsHold() { return false; }

    engine::Ref<engine::SceneObject> _marker;
};

}  // namespace game
