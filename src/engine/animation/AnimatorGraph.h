#pragma once

#include "engine/animation/AnimationClip.h"

#include <cstdint>

namespace vx {

class Animator;

// The hash by which states are known: of "Attack" for the short name, of "Base Layer.Attack" for the full path.
constexpr int AnimatorHash(std::string_view text) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float length = 0;         // in seconds at the state's own speed, whatever its speed parameter says
    float normalizedTime = 0; // goes on counting past 1
};

// Code attached to a state, or to all states of a graph. Each animator works with a copy of its own.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

// An animation state machine: a file under content/animators. It starts in its first state.
//
//     { "parameters": { "Moving": false, "Attack": "trigger", "AttackSpeed": 1 },
//       "behaviours": [{ "type": "DefaultAnimationBehaviour" }],                   // on every state
//       "anyState": [{ "to": "Attack", "when": ["Attack", "!Moving"] }],           // tried first, in this order
//       "states": [
//         { "name": "Idle", "clip": { ... }, "transitions": [{ "to": "Run", "when": ["Moving"], "blend": 0.1 }] },
//         { "name": "Attack", "clip": "@animators/clips/Swing", "speedParameter": "AttackSpeed",
//           "transitions": [{ "to": "Idle" }] } ] }
//
// A condition is "Flag", "!Flag", "Speed>0.5" or "Speed<0.5". A transition waits for its "exitTime" (a share of the
// clip), which is 1 when it has no condition. One from any state leads into the present state only with "toSelf", and
// never out of a state with "uninterruptible".
class AnimatorGraph : public Asset {
public:
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };
    struct Condition {
        int parameter;
        bool above;
        float threshold;
    };
    struct Transition {
        static void Describe(TypeBuilder<Transition>& type);

        Node to;
        std::vector<Node> when;
        std::optional<float> exitTime;
        float blend = 0.08f;
        bool toSelf = false;

        int target = 0;
        std::vector<Condition> conditions;
    };
    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        Node speedParameter;
        bool uninterruptible = false;
        std::vector<Ref<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;

        std::optional<int> speedIndex;
        int fullPathHash = 0;
        int shortNameHash = 0;
    };

    static void Describe(TypeBuilder<AnimatorGraph>& type);

    std::optional<int> FindParameter(std::string_view name) const;
    std::optional<int> FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> anyState;
    std::vector<Ref<StateBehaviour>> behaviours;

protected:
    void OnLoaded() override;

private:
    int ParameterNamed(std::string_view name, const Node& place) const;
    Condition ReadCondition(const Node& node) const;
    void Link(Transition& transition) const;

    std::map<std::string, Node> m_parameters;
};

// Other clips for some states of a graph: { "clips": { "Attack": { ... } } }.
class AnimationOverrides : public Asset {
public:
    static void Describe(TypeBuilder<AnimationOverrides>& type);

    std::map<std::string, Ref<AnimationClip>> clips;
};

} // namespace vx
