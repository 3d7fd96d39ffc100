#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_types.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_data.h"

namespace engine {

// Plays the states of its layers on scaled frame time: parameters drive the transitions between
// states, layers carry weights, and the events of a state's clip are handed to the listeners as
// playback passes their times. Presentation only: nothing here runs in fixed steps.
//
// Setting or reading a parameter that the animator does not have (or has with another type) does
// nothing and reads as zero, so figures whose animators lack a value still run.
class Animator final : public Component {
public:
    using Listener = std::function<void(const AnimationEvent&)>;

    bool HasParameter(std::string_view name, AnimatorParameterType type) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    size_t LayerCount() const { return _layers.size(); }
    // -1 when there is no layer of that name.
    int GetLayerIndex(std::string_view name) const;
    const std::string& LayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    // Clamped to [0, 1]; an index out of range is ignored.
    void SetLayerWeight(int layer, float weight);

    // Switches the layer to the named state from its start; false when there is none.
    bool Play(std::string_view state, int layer = 0);
    // Empty when the layer has no states.
    const std::string& CurrentState(int layer = 0) const;
    // Seconds into the current state.
    float StateTime(int layer = 0) const;

    // Listeners are called in the order they were added while the owner lives; the owner is the
    // identity used to remove them.
    void AddListener(Object* owner, Listener listener);
    void RemoveListener(Object* owner);

    // Advances every layer by dt seconds: transitions first, then the clip time and its events.
    // A trigger taken by a transition of one layer is cleared once every layer has looked.
    void Advance(float dt);

    // Poses the mesh's joints as the layers stand now, starting from what the pose holds (the
    // rest pose); false when the mesh has no skin.
    bool SamplePose(const MeshData& mesh, std::vector<JointPose>& pose) const;

    void Awake() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_parameters", _parameters);
        v("_layers", _layers);
    }

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = 0;
        float time = 0;
        float weight = 1;
        // The state faded out of, while the cross-fade runs.
        int previous = -1;
        float previousTime = 0;
        float fade = 0, fadeLength = 0;
    };
    struct Subscription {
        Ref<Object> owner;
        Listener listener;
    };

    int FindParameter(std::string_view name, AnimatorParameterType type) const;
    void Reset() const;
    // Also after the configuration changed under it (layers or parameters set anew).
    void EnsureReady() const {
        if (!_ready || _runtime.size() != _layers.size() || _values.size() != _parameters.size())
            Reset();
    }
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Consume(const AnimatorTransition& t, std::vector<int>& taken);
    void Enter(size_t layer, int state, float fade = 0);
    // Of the state at the time: its clip, or its blend of clips, into the pose.
    void SampleState(const MeshData& mesh, const AnimatorState& state, float time,
                     std::vector<JointPose>& pose) const;
    void Raise(const AnimationEvent& e);
    int FindState(const AnimatorLayer& layer, std::string_view name) const;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;

    // Made from the configuration on first use; reading it may come first.
    mutable bool _ready = false;
    mutable std::vector<Value> _values;        // parallel to _parameters
    mutable std::vector<LayerState> _runtime;  // parallel to _layers
    std::vector<Subscription> _listeners;
};

}  // namespace engine
