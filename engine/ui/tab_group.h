#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_callbacks.h"

namespace engine {

// One tab: the button that chooses it and the view it shows.
struct Tab {
    Ref<Button> button;
    Ref<SceneObject> view;

    template <class V>
    void Visit(V& v) {
        v("button", button);
        v("view", view);
    }
};

// Tabs of which one view shows at a time; its button is highlighted.
class TabGroup final : public Component {
public:
    const std::vector<Tab>& Tabs() const { return _tabs; }
    int Current() const { return _current; }
    // An index outside the tabs is refused.
    void Select(int index);
    UICallbacks<int>& OnTabChanged() { return _onTabChanged; }

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_tabs", _tabs);
        v("_current", _current);
    }

private:
    void Show();
    std::vector<Tab> _tabs;
    int _current = 0;
    std::vector<UICallbacks<>::Id> _listeners;
    UICallbacks<int> _onTabChanged;
};

}  // namespace engine
