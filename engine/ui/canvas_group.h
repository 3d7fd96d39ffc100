#pragma once

#include "engine/core/component.h"
#include "engine/reflect/field.h"

namespace engine {

class SceneObject;

// What the canvas groups on an object and above it amount to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades and switches off a whole interface subtree. The effective values multiply the alphas of
// every enabled group on the object and its ancestors and require every one of them to be
// interactable and to block raycasts, up to and including a group that ignores parent groups.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    // Kept within 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    GroupState Effective() const;
    static GroupState StateOf(const SceneObject& object);

    template <class V>
    void Visit(V& v) {
        v("_alpha", _alpha, kPresentation);  // faded by frames
        v("_interactable", _interactable);
        v("_blocksRaycasts", _blocksRaycasts);
        v("_ignoreParentGroups", _ignoreParentGroups);
    }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
