/*
 * Runs a state machine per layer on frame time and turns the result into joint poses. Update
 * passes the frame's time to Advance, which for each layer moves a running cross-fade on, takes at
 * most one transition and then moves the state's clock, raising the events it passes. The
 * parameter setters only store values, which the transition conditions read on the next Advance.
 * SamplePose reads the clocks and fades without moving them. Whatever touches the runtime arrays
 * calls EnsureReady first, so that they match the configured layers and parameters in size.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/clip_sampling.h"
#include "engine/time/time.h"

namespace engine {
namespace {
// Returned by reference where there is no name to give, so it has to outlive the call.
const std::string kNone;
}

// Const because the getters may trigger it through EnsureReady; what it writes is mutable. Each
// layer goes back to its first state at time 0 with no fade, and the parameters to their defaults.
// Listeners are kept.
void Animator::Reset() const {
    _values.assign(_parameters.size(), Value{});
    for (size_t i = 0; i < _parameters.size(); ++i) {
        _values[i].f = _parameters[i].DefaultFloat;
        _values[i].i = _parameters[i].DefaultInt;
        _values[i].b = _parameters[i].DefaultBool;
    }
    _runtime.assign(_layers.size(), LayerState{});
    for (size_t i = 0; i < _layers.size(); ++i)
        _runtime[i].weight = std::clamp(_layers[i].Weight, 0.0f, 1.0f);
    _ready = true;
}

void Animator::Awake() {
    Reset();
}

// Name and type must both match. The first match wins, and -1 tells the callers to do nothing or
// to return zero.
int Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].Type == type && _parameters[i].Name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    return FindParameter(name, type) >= 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    EnsureReady();
    if (int i = FindParameter(name, AnimatorParameterType::Float); i >= 0) _values[i].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    EnsureReady();
    int i = FindParameter(name, AnimatorParameterType::Float);
    return i >= 0 ? _values[i].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    EnsureReady();
    if (int i = FindParameter(name, AnimatorParameterType::Int); i >= 0) _values[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    EnsureReady();
    int i = FindParameter(name, AnimatorParameterType::Int);
    return i >= 0 ? _values[i].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    EnsureReady();
    if (int i = FindParameter(name, AnimatorParameterType::Bool); i >= 0) _values[i].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    EnsureReady();
    int i = FindParameter(name, AnimatorParameterType::Bool);
    return i >= 0 && _values[i].b;
}
// A trigger uses the same flag as a bool, but it stays set only until a transition that names it
// is taken in Advance, or until ResetTrigger.
void Animator::SetTrigger(std::string_view name) {
    EnsureReady();
    if (int i = FindParameter(name, AnimatorParameterType::Trigger); i >= 0) _values[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    EnsureReady();
    if (int i = FindParameter(name, AnimatorParameterType::Trigger); i >= 0) _values[i].b = false;
}
bool Animator::GetTrigger(std::string_view name) const {
    EnsureReady();
    int i = FindParameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && _values[i].b;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].Name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::LayerName(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) return kNone;
    return _layers[layer].Name;
}

float Animator::GetLayerWeight(int layer) const {
    EnsureReady();
    if (layer < 0 || static_cast<size_t>(layer) >= _runtime.size()) return 0;
    return _runtime[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureReady();
    if (layer < 0 || static_cast<size_t>(layer) >= _runtime.size()) return;
    // NaN would pass through the clamp, so a weight that is not finite becomes 0.
    _runtime[layer].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

int Animator::FindState(const AnimatorLayer& layer, std::string_view name) const {
    for (size_t i = 0; i < layer.States.size(); ++i)
        if (layer.States[i].Name == name) return static_cast<int>(i);
    return -1;
}

// Enters without a fade, so it cuts hard, ends a running cross-fade and restarts the state if it
// is already the current one.
bool Animator::Play(std::string_view state, int layer) {
    EnsureReady();
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) return false;
    int index = FindState(_layers[layer], state);
    if (index < 0) return false;
    Enter(static_cast<size_t>(layer), index);
    return true;
}

const std::string& Animator::CurrentState(int layer) const {
    EnsureReady();
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) return kNone;
    const auto& states = _layers[layer].States;
    int s = _runtime[layer].state;
    // A layer without states still holds index 0, so the check against the size is what yields the
    // empty name.
    return s >= 0 && static_cast<size_t>(s) < states.size() ? states[s].Name : kNone;
}

float Animator::StateTime(int layer) const {
    EnsureReady();
    if (layer < 0 || static_cast<size_t>(layer) >= _runtime.size()) return 0;
    return _runtime[layer].time;
}

void Animator::AddListener(Object* owner, Listener listener) {
    _listeners.push_back({owner, std::move(listener)});
}

void Animator::RemoveListener(Object* owner) {
    std::erase_if(_listeners, [&](const Subscription& s) { return s.owner.Get() == owner; });
}

// All conditions must hold, so a transition without conditions passes. One that names an unknown
// parameter fails.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.Conditions) {
        int i = -1;
        float value = 0;
        // A condition carries no type, so the search goes by name, and the type of the parameter
        // found decides which field is read.
        for (size_t p = 0; p < _parameters.size(); ++p)
            if (_parameters[p].Name == c.Parameter) i = static_cast<int>(p);
        if (i < 0) return false;
        switch (_parameters[i].Type) {
            case AnimatorParameterType::Float:
                value = _values[i].f;
                break;
            case AnimatorParameterType::Int:
                value = static_cast<float>(_values[i].i);
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                // Flags become 1 or 0, so the numeric modes work on them too: a set flag is
                // Greater than 0.5.
                value = _values[i].b ? 1.0f : 0.0f;
                break;
        }
        bool holds = false;
        switch (c.Mode) {
            case AnimatorConditionMode::If:
                holds = value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > c.Threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < c.Threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == c.Threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != c.Threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Only notes which triggers to clear. Clearing them here would hide them from the layers that
// Advance has yet to visit.
void Animator::Consume(const AnimatorTransition& t, std::vector<int>& taken) {
    for (const AnimatorCondition& c : t.Conditions)
        if (int i = FindParameter(c.Parameter, AnimatorParameterType::Trigger); i >= 0)
            taken.push_back(i);
}

// The old state and its time have to be saved before they are overwritten. Only one previous state
// is kept, so entering during a cross-fade drops the one that was fading out. A fade of 0 stores
// -1, which means no cross-fade.
void Animator::Enter(size_t layer, int state, float fade) {
    LayerState& run = _runtime[layer];
    run.previous = fade > 0 ? run.state : -1;
    run.previousTime = run.time;
    run.fade = 0;
    run.fadeLength = fade;
    run.state = state;
    run.time = 0;
    // Events at time 0 belong to entering the state.
    const AnimatorState& s = _layers[layer].States[state];
    for (const AnimationEvent& e : s.Events)
        if (e.Time <= 0) Raise(e);
}

void Animator::Raise(const AnimationEvent& e) {
    // A listener may add or remove listeners: walk a copy of the list as it stands.
    std::vector<Subscription> listeners = _listeners;
    // Listeners whose owner is gone are skipped. One removed by an earlier listener in this round
    // still gets this event, since the copy holds it.
    for (const Subscription& s : listeners)
        if (s.owner) s.listener(e);
}

void Animator::Advance(float dt) {
    EnsureReady();
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    std::vector<int> taken;
    for (size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorLayer& layer = _layers[l];
        if (layer.States.empty()) continue;
        LayerState& run = _runtime[l];
        // The state being left keeps playing at its own speed while it fades, but raises no
        // events.
        if (run.previous >= 0) {
            const AnimatorState& old = layer.States[run.previous];
            // The small minimum keeps fmod from dividing by zero when a state has no length.
            const float oldLength = std::max(old.Length, 1e-4f);
            run.previousTime += dt * std::max(old.Speed, 0.0f);
            run.previousTime = old.Loop ? std::fmod(run.previousTime, oldLength)
                                        : std::min(run.previousTime, oldLength);
            run.fade += dt;
            if (run.fade >= run.fadeLength) run.previous = -1;
        }
        const AnimatorState* current = &layer.States[run.state];
        // The order of the list is the priority: the first transition that passes every test is
        // taken and the rest wait for a later call.
        for (const AnimatorTransition& t : layer.Transitions) {
            if (!t.From.empty() && t.From != current->Name) continue;
            if (t.From.empty() && t.To == current->Name) continue;  // any-state into itself
            // ExitTime is a fraction of the state's length, and a negative one means no waiting.
            // With 0.75 on a 2 s state the transition opens at 1.5 s. The time tested is the one
            // before this step is added.
            if (t.ExitTime >= 0 && run.time < t.ExitTime * current->Length) continue;
            if (!ConditionsHold(t)) continue;
            // An unknown target is skipped before Consume, so its triggers stay set for other
            // transitions.
            int to = FindState(layer, t.To);
            if (to < 0) continue;
            Consume(t, taken);
            Enter(l, to, std::max(t.Duration, 0.0f));
            current = &layer.States[run.state];
            break;
        }
        const float length = std::max(current->Length, 1e-4f);
        float from = run.time;
        // A negative speed counts as 0, so time stands still and does not run backwards.
        float to = from + dt * std::max(current->Speed, 0.0f);
        // A state that does not loop stops at its end. From then on from equals to, the loop below
        // does not run, and the last events are not raised again.
        if (!current->Loop && to > length) to = length;
        // Events in (from, to], across every wrap of a looping clip.
        for (float start = 0; from < to; start += length) {
            // Each pass covers one cycle. With length 1, from 0.9 and to 1.2, the first pass takes
            // events in (0.9, 1]. The second has start 1, so an event at 0.1 counts as 1.1 and is
            // raised. The time then wraps to 0.2.
            float cycleEnd = std::min(to, start + length);
            for (const AnimationEvent& e : current->Events) {
                float at = start + e.Time;
                // Leaving out the start and including the end means that an event lying exactly on
                // a step's end is raised once. Events at time 0 are left to Enter.
                if (e.Time > 0 && at > from && at <= cycleEnd) Raise(e);
            }
            if (!current->Loop || cycleEnd < start + length) break;
            from = cycleEnd;
        }
        run.time = current->Loop ? std::fmod(to, length) : to;
    }
    // Done after the layer loop, so one trigger can move several layers in the same call.
    for (int i : taken) _values[static_cast<size_t>(i)].b = false;
}

void Animator::SampleState(const MeshData& mesh, const AnimatorState& state, float time,
                           std::vector<JointPose>& pose) const {
    // The clip is stretched over the state, so that the state's events keep their places.
    const float phase = Clamp01(time / std::max(state.Length, 1e-4f));
    // A named clip takes precedence over the blend. If the mesh lacks that clip, the pose stays as
    // it came in.
    if (!state.Clip.empty()) {
        if (const MeshClip* clip = mesh.FindClip(state.Clip))
            SampleClip(*clip, phase * clip->length, pose);
        return;
    }
    if (state.Motions.empty()) return;
    const float value = GetFloat(state.BlendParameter);
    // Finds the first motion whose threshold is not below the value, which needs the motions
    // listed by rising threshold.
    size_t upper = 0;
    while (upper < state.Motions.size() && state.Motions[upper].Threshold < value) ++upper;
    auto sample = [&](const AnimatorMotion& motion, std::vector<JointPose>& into) {
        if (const MeshClip* clip = mesh.FindClip(motion.Clip))
            SampleClip(*clip, phase * clip->length, into);
    };
    // Below the first threshold or above the last there is nothing to blend, so the motion at that
    // end plays alone.
    if (upper == 0 || upper == state.Motions.size()) {
        sample(state.Motions[upper == 0 ? 0 : upper - 1], pose);
        return;
    }
    const AnimatorMotion& a = state.Motions[upper - 1];
    const AnimatorMotion& b = state.Motions[upper];
    // Copied before the first motion is sampled, so that both motions start from the same pose.
    std::vector<JointPose> other = pose;
    sample(a, pose);
    sample(b, other);
    const float span = b.Threshold - a.Threshold;
    // With thresholds 2 and 6 and a value of 3, t is 0.25: a quarter of the way to the upper
    // motion.
    const float t = span > 0 ? Clamp01((value - a.Threshold) / span) : 1.0f;
    for (size_t j = 0; j < pose.size(); ++j) pose[j] = BlendJoint(pose[j], other[j], t);
}

bool Animator::SamplePose(const MeshData& mesh, std::vector<JointPose>& pose) const {
    EnsureReady();
    if (mesh.skin.Empty()) return false;
    const size_t joints = mesh.skin.names.size();
    // Keeps the joints the caller has filled in, since they are the starting pose for the first
    // layer.
    pose.resize(joints);
    std::vector<JointPose> layerPose, previousPose;
    std::vector<uint8_t> inMask(joints);
    for (size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorLayer& layer = _layers[l];
        const LayerState& run = _runtime[l];
        // The first layer is the base of the pose, whatever its weight says.
        const float weight = l == 0 ? 1.0f : run.weight;
        if (layer.States.empty() || weight <= 0) continue;
        // Each layer samples on top of the result of the layers before it, so their order matters.
        layerPose = pose;
        SampleState(mesh, layer.States[run.state], run.time, layerPose);
        if (run.previous >= 0 && run.fadeLength > 0) {
            previousPose = pose;
            SampleState(mesh, layer.States[run.previous], run.previousTime, previousPose);
            // Runs from 0, all previous state, to 1, all current state: 0.1 s into a 0.4 s fade
            // gives 0.25.
            const float t = Clamp01(run.fade / run.fadeLength);
            for (size_t j = 0; j < joints; ++j)
                layerPose[j] = BlendJoint(previousPose[j], layerPose[j], t);
        }
        // Parents come first, so a joint is in the mask when it or its parent is.
        for (size_t j = 0; j < joints; ++j) {
            const int parent = mesh.skin.parents[j];
            // A layer without a mask covers the whole skeleton. Otherwise naming one joint takes
            // in everything below it.
            bool named = layer.Mask.empty();
            for (const std::string& m : layer.Mask) named = named || m == mesh.skin.names[j];
            inMask[j] = named || (parent >= 0 && inMask[static_cast<size_t>(parent)]);
        }
        // Joints outside the mask keep the pose of the earlier layers; those inside move towards
        // this layer by its weight.
        for (size_t j = 0; j < joints; ++j)
            if (inMask[j]) pose[j] = BlendJoint(pose[j], layerPose[j], weight);
    }
    return true;
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

}  // namespace engine
