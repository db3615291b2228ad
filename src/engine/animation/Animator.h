#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

namespace vx {

// Runs an AnimatorGraph on its object: { "graph": "@animators/Humanoid", "overrides": { ... } }. It enters the first
// state in its first frame, and starts afresh when its object is activated again. Parameters that the graph does not
// have are ignored and read as 0.
class Animator : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    // A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { SetBool(name, false); }
    // Whether the trigger was set since this was last asked, even if it has been used up since.
    bool TakeLatchedTrigger(std::string_view name);

    // Jumps to the start of a state in the next frame.
    void Play(const std::string& state);
    AnimatorStateInfo CurrentState() const;

    // This animator's own copies of the graph's behaviours.
    template <class T> std::vector<Ref<T>> Behaviours() {
        Prepare();
        std::vector<Ref<T>> found;
        for (const Behaviour& behaviour : m_behaviours) {
            if (T* match = behaviour.copy->template As<T>()) found.emplace_back(match);
        }
        return found;
    }

    Ref<AnimatorGraph> graph;
    Ref<AnimationOverrides> overrides;
    float speed = 1;
    bool realTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;
    using Transition = AnimatorGraph::Transition;
    static constexpr int NO_STATE = -1;

    struct Parameter {
        float value = 0;
        bool latched = false;
    };
    struct Behaviour {
        std::unique_ptr<StateBehaviour> copy;
        int state; // NO_STATE: all of them
    };

    void Prepare();
    void ResetParameters();
    Parameter* FindParameter(std::string_view name);
    const AnimationClip* ClipOf(int state) const;
    void Advance(float seconds);
    void AdvanceClip(float seconds);
    void RaiseEvents(const AnimationClip& clip, float from, float to);
    void FollowTransition();
    bool TryTake(const Transition& transition);
    void Enter(int state, float blendSeconds);
    void Tell(void (StateBehaviour::*callback)(Animator&, const AnimatorStateInfo&));
    void ShowPose();

    std::vector<Parameter> m_parameters;
    std::vector<Behaviour> m_behaviours;
    Pose m_pose;
    int m_state = NO_STATE;
    std::optional<int> m_requestedState;
    float m_time = 0; // in lengths of the clip
    float m_blendSeconds = 0;
    float m_secondsInState = 0;
    bool m_prepared = false;
    bool m_listed = false;
};

} // namespace vx
