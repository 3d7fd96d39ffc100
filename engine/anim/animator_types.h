#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum_names.h"

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
constexpr std::array<EnumName<AnimatorParameterType>, 4> EnumNames(AnimatorParameterType) {
    return {{{AnimatorParameterType::Float, "Float"},
             {AnimatorParameterType::Int, "Int"},
             {AnimatorParameterType::Bool, "Bool"},
             {AnimatorParameterType::Trigger, "Trigger"}}};
}

// A named value the game sets and transitions read. Triggers are bools that a transition taking
// them clears.
struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultFloat = 0;
    int DefaultInt = 0;
    bool DefaultBool = false;

    template <class V>
    void Visit(V& v) {
        v("name", Name);
        v("type", Type);
        v("defaultFloat", DefaultFloat);
        v("defaultInt", DefaultInt);
        v("defaultBool", DefaultBool);
    }
};

// A call back into the game at a time of a state's clip; the three arguments are the clip's data.
struct AnimationEvent {
    float Time = 0;
    std::string FunctionName;
    int IntParameter = 0;
    float FloatParameter = 0;
    std::string StringParameter;

    template <class V>
    void Visit(V& v) {
        v("time", Time);
        v("functionName", FunctionName);
        v("intParameter", IntParameter);
        v("floatParameter", FloatParameter);
        v("stringParameter", StringParameter);
    }
};

// One clip of a blend: played fully where the blend parameter equals its threshold.
struct AnimatorMotion {
    std::string Clip;
    float Threshold = 0;

    template <class V>
    void Visit(V& v) {
        v("clip", Clip);
        v("threshold", Threshold);
    }
};

// What a layer plays: its length in seconds, whether it loops, and its events. The state moves
// the model by its clip of the model's file (stretched over the state's length), or by a blend of
// clips by a float parameter (idle, walk, run by speed); a state with neither moves nothing.
struct AnimatorState {
    std::string Name;
    float Length = 1;
    bool Loop = true;
    float Speed = 1;
    std::vector<AnimationEvent> Events;
    std::string Clip;
    std::string BlendParameter;
    std::vector<AnimatorMotion> Motions;  // by rising threshold

    template <class V>
    void Visit(V& v) {
        v("name", Name);
        v("length", Length);
        v("loop", Loop);
        v("speed", Speed);
        v("events", Events);
        v("clip", Clip);
        v("blendParameter", BlendParameter);
        v("motions", Motions);
    }
};

enum class AnimatorConditionMode {
    If = 0,
    IfNot = 1,
    Greater = 2,
    Less = 3,
    Equals = 4,
    NotEqual = 5
};
constexpr std::array<EnumName<AnimatorConditionMode>, 6> EnumNames(AnimatorConditionMode) {
    return {{{AnimatorConditionMode::If, "If"},
             {AnimatorConditionMode::IfNot, "IfNot"},
             {AnimatorConditionMode::Greater, "Greater"},
             {AnimatorConditionMode::Less, "Less"},
             {AnimatorConditionMode::Equals, "Equals"},
             {AnimatorConditionMode::NotEqual, "NotEqual"}}};
}

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0;

    template <class V>
    void Visit(V& v) {
        v("parameter", Parameter);
        v("mode", Mode);
        v("threshold", Threshold);
    }
};

// From a state (empty: from any state) to another when every condition holds; with exitTime, only
// once the source clip has played that fraction of its length.
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    float ExitTime = -1;     // below 0: none
    float Duration = 0.15f;  // seconds of cross-fade from the old state's pose

    template <class V>
    void Visit(V& v) {
        v("from", From);
        v("to", To);
        v("conditions", Conditions);
        v("exitTime", ExitTime);
        v("duration", Duration);
    }
};

// Layers pose the model in order, each over the ones before by its weight. A mask limits a layer
// to the named joints and everything below them (an upper body that aims over running legs).
struct AnimatorLayer {
    std::string Name;
    float Weight = 1;
    std::vector<AnimatorState> States;  // the first is the default state
    std::vector<AnimatorTransition> Transitions;
    std::vector<std::string> Mask;  // empty: the whole model

    template <class V>
    void Visit(V& v) {
        v("name", Name);
        v("weight", Weight);
        v("states", States);
        v("transitions", Transitions);
        v("mask", Mask);
    }
};

}  // namespace engine
