/*
 * Combines the canvas groups from an object upwards into one state, computed afresh on each call,
 * so changes to a group or its parents need no notification.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
}

GroupState CanvasGroup::Effective() const {
    return StateOf(Owner());
}

GroupState CanvasGroup::StateOf(const SceneObject& object) {
    GroupState state;
    std::vector<CanvasGroup*> groups;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        groups.clear();
        o->GetComponents(groups);
        // Acted on only after all groups of this object are counted, so their order does not
        // matter. A disabled group neither contributes nor stops the walk.
        bool stop = false;
        for (const CanvasGroup* g : groups) {
            if (!g->Enabled()) continue;
            // Loaded values skip the setter.
            state.alpha *= Clamp01(g->_alpha);
            state.interactable = state.interactable && g->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->_blocksRaycasts;
            stop = stop || g->_ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace engine
