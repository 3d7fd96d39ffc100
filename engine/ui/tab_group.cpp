/*
 * Adds a click listener to each tab's button in Awake, each calling Select, which stores the index
 * and has Show push it out to the views and buttons. OnDestroy takes the listeners off again.
 */
#include "engine/ui/tab_group.h"

namespace engine {

void TabGroup::Awake() {
    for (size_t i = 0; i < _tabs.size(); ++i) {
        Button* button = _tabs[i].button.Get();
        // A tab without a button still stores an id, 0, so _listeners stays index for index with
        // _tabs.
        _listeners.push_back(button ? button->OnClick().Add([this, i] { Select(int(i)); }) : 0);
    }
    Show();
}

void TabGroup::OnDestroy() {
    for (size_t i = 0; i < _tabs.size() && i < _listeners.size(); ++i)
        if (Button* button = _tabs[i].button.Get()) button->OnClick().Remove(_listeners[i]);
}

void TabGroup::Select(int index) {
    if (index < 0 || index >= int(_tabs.size())) return;
    bool changed = index != _current;
    _current = index;
    Show();
    if (changed) _onTabChanged.Invoke(index);
}

void TabGroup::Show() {
    for (size_t i = 0; i < _tabs.size(); ++i) {
        bool chosen = int(i) == _current;
        if (SceneObject* view = _tabs[i].view.Get()) view->SetActive(chosen);
        if (Button* button = _tabs[i].button.Get()) button->SetHighlighted(chosen);
    }
}

}  // namespace engine
