#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/progression/quest_condition.h"

namespace game {

struct WindowOpenedEvent;
struct WindowClosedEvent;

// A badge on a menu button: shown exactly while its quest conditions hold, checked whenever a
// window opens or closes and whenever the view is updated, once the game is installed.
class NotificationView : public engine::Component {
public:
    void UpdateView();
    bool Shown() const;

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_marker", _marker);
        v("_conditions", _conditions);
    }

private:
    void OnOpened(const WindowOpenedEvent&) { UpdateView(); }
    void OnClosed(const WindowClosedEvent&) { UpdateView(); }
    bool ConditionsHold() const;

    engine::Ref<engine::SceneObject> _marker;
    std::vector<QuestCondition> _conditions;
};

}  // namespace game
