/*
 * Advances the active animators once per frame and runs each one's state machine. The Animators
 * system calls Advance, which enters a state if need be, follows at most one transition, moves the
 * clip on, raises its events, tells the behaviours and shows the pose. The graph is shared and
 * only read; parameters, behaviour copies and the present state belong to the animator. Events and
 * behaviours run outside code in the middle of this, so the state is checked again after each
 * step.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Describe.h"
#include "engine/content/Content.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Time.h"

namespace vx {
namespace {

// Whatever speed is asked for, even by a peer, a frame's events stay countable.
constexpr float MOST_LOOPS_PER_FRAME = 100;

} // namespace

class Animators : public System {
public:
    Animators() { World::On(Phase::Animators).Add(this, &Animators::Advance); }

    // Enabling twice in a frame must not list an animator twice, or it would advance at double
    // speed; m_listed guards against that.
    void Add(Animator& animator) {
        if (!std::exchange(animator.m_listed, true)) m_animators.emplace_back(animator);
    }

private:
    void Advance() {
        // By index, since a callback may enable another animator and so grow the list during the
        // loop. One added that way still gets its turn in this frame.
        for (std::size_t i = 0; i < m_animators.size(); ++i) {
            Animator* const animator = m_animators[i];
            if (!animator || !animator->IsActiveAndEnabled() || !animator->graph) continue;
            Guarded(*animator, [&] { animator->Advance(animator->realTime ? Time::RealDelta() : Time::Delta()); });
        }
        // Clearing m_listed for those that drop out lets OnEnable list them again.
        std::erase_if(m_animators, [](const Ref<Animator>& animator) {
            if (animator) animator->m_listed = animator->IsActiveAndEnabled();
            return !animator || !animator->m_listed;
        });
    }

    std::vector<Ref<Animator>> m_animators;
};

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("graph", &Animator::graph)
        .Field("overrides", &Animator::overrides)
        .Field("speed", &Animator::speed)
        .Field("realTime", &Animator::realTime)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play);
}

void Animator::OnEnable() {
    World::Get<Animators>().Add(*this);
    Prepare();
    // Shows the start of the first state at once, but leaves m_state unset, so that OnStateEnter
    // comes with the first Advance.
    if (graph && m_state == NO_STATE) m_pose.Show(Object(), ClipOf(0), 0, 1);
}

// The reset happens here and not on enabling, so that it cannot wipe what a parent sets as it is enabled.
void Animator::OnDisable() {
    // Disabling just the component keeps its state and parameters; only an inactive object starts
    // afresh.
    if (Object().IsActive()) return;
    m_state = NO_STATE;
    m_requestedState.reset();
    ResetParameters();
}

// Runs once, from whichever comes first of enabling, advancing or access to a parameter or
// behaviour. The graph is tested before m_prepared is set, so an animator that gets its graph
// later is still prepared. Behaviours of the whole graph come first in the list, and Tell calls
// them in that order.
void Animator::Prepare() {
    if (!graph || std::exchange(m_prepared, true)) return;
    ResetParameters();
    for (const auto& behaviour : graph->behaviours) m_behaviours.push_back({Content::Clone(*behaviour), NO_STATE});
    for (int state = 0; state < Count(graph->states); ++state) {
        for (const auto& behaviour : graph->states[state].behaviours) {
            m_behaviours.push_back({Content::Clone(*behaviour), state});
        }
    }
}

// Keeps m_parameters parallel to the graph's parameters, as conditions and speedIndex refer to
// both by the same index.
void Animator::ResetParameters() {
    m_parameters.clear();
    if (!graph) return;
    for (const AnimatorGraph::Parameter& parameter : graph->parameters) m_parameters.push_back({parameter.value});
}

Animator::Parameter* Animator::FindParameter(std::string_view name) {
    Prepare();
    const std::optional<int> index = graph ? graph->FindParameter(name) : std::nullopt;
    return index ? &m_parameters[*index] : nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = FindParameter(name)) parameter->value = value;
}

float Animator::GetFloat(std::string_view name) {
    const Parameter* const parameter = FindParameter(name);
    return parameter ? parameter->value : 0;
}

// The value is used up by a transition, the latch only by TakeLatchedTrigger, so each can be
// cleared without the other.
void Animator::SetTrigger(const std::string& name) {
    if (Parameter* parameter = FindParameter(name)) *parameter = {.value = 1, .latched = true};
}

bool Animator::TakeLatchedTrigger(std::string_view name) {
    Parameter* const parameter = FindParameter(name);
    return parameter && std::exchange(parameter->latched, false);
}

// The name is looked up now but the state entered in the next Advance, so the last of several
// calls in a frame wins.
void Animator::Play(const std::string& state) {
    m_requestedState = graph->FindState(state);
    if (!m_requestedState) Fail("there is no state \"{}\"", state);
}

const AnimationClip* Animator::ClipOf(int state) const {
    const AnimatorGraph::State& described = graph->states[state];
    if (overrides) {
        if (const auto other = overrides->clips.find(described.name); other != overrides->clips.end()) {
            return other->second;
        }
    }
    return described.clip;
}

AnimatorStateInfo Animator::CurrentState() const {
    if (m_state == NO_STATE) return {};
    const AnimatorGraph::State& state = graph->states[m_state];
    const AnimationClip* const clip = ClipOf(m_state);
    // A clip of 0.6 seconds at a state speed of 2 lasts 0.3; a state without a clip counts as 1
    // second long before its speed.
    return {state.fullPathHash, state.shortNameHash, (clip ? clip->length : 1) / state.speed, m_time};
}

void Animator::Advance(float seconds) {
    Prepare();
    // A requested state is entered without a blend, as is the first state when nothing was
    // requested.
    if (m_state == NO_STATE || m_requestedState) Enter(std::exchange(m_requestedState, std::nullopt).value_or(0), 0);
    // Every step may call out to code that deactivates the object, which leaves the animator without a state.
    if (m_state != NO_STATE) FollowTransition();
    if (m_state != NO_STATE) AdvanceClip(seconds * speed);
    if (m_state != NO_STATE) Tell(&StateBehaviour::OnStateUpdate);
    if (m_state != NO_STATE) ShowPose();
}

void Animator::AdvanceClip(float seconds) {
    const std::optional<int> speedIndex = graph->states[m_state].speedIndex;
    // In clip lengths: 0.1 seconds with a speed parameter of 1.5 in a state 0.3 seconds long gives
    // 0.5.
    const float lengths = seconds * (speedIndex ? m_parameters[*speedIndex].value : 1) / CurrentState().length;
    const float before = m_time;
    if (lengths > 0) m_time += std::min(lengths, MOST_LOOPS_PER_FRAME);
    // Leaves out the speed parameter, so that it does not stretch or shorten the blend.
    m_secondsInState += seconds;
    if (const AnimationClip* clip = ClipOf(m_state); clip && m_time > before) RaiseEvents(*clip, before, m_time);
}

// Raises the events after from and up to to, so that none is raised twice by adjoining frames; a
// start at 0 also includes events at 0. From 0.9 to 1.2 in a looping clip, an event a tenth of the
// way in is skipped in loop 0 and raised in loop 1, at 1.1. A clip that does not loop raises
// nothing past its end.
void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    const int lastLoop = clip.loop ? static_cast<int>(to) : 0;
    for (int loop = clip.loop ? static_cast<int>(from) : 0; loop <= lastLoop; ++loop) {
        for (const AnimationClip::Event& event : clip.events) {
            const float at = static_cast<float>(loop) + event.time / clip.length;
            if (at > to || (at <= from && from > 0) || m_state == NO_STATE) continue;
            ContentReader reader(&Object(), &Object());
            Ref<GameObject> receiver = Object();
            while (receiver && !CallMethod(*receiver, event.method, event.argument, reader))
                receiver = receiver->Parent();
        }
    }
}

void Animator::FollowTransition() {
    const AnimatorGraph::State& state = graph->states[m_state];
    for (const Transition& transition : graph->anyState) {
        // TryTake comes last because it changes state and uses up triggers.
        if (!state.uninterruptible && (transition.target != m_state || transition.toSelf) && TryTake(transition))
            return;
    }
    for (const Transition& transition : state.transitions) {
        if (TryTake(transition)) return;
    }
}

bool Animator::TryTake(const Transition& transition) {
    const auto holds = [&](const AnimatorGraph::Condition& condition) {
        const float value = m_parameters[condition.parameter].value;
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    // All conditions are checked before any trigger is cleared, so a transition that is not taken
    // uses up none.
    if (m_time < transition.exitTime.value_or(0) || !std::ranges::all_of(transition.conditions, holds)) return false;
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (graph->parameters[condition.parameter].isTrigger) m_parameters[condition.parameter].value = 0;
    }
    // After the triggers are cleared, so that one set again by a behaviour during the change is
    // kept.
    Enter(transition.target, transition.blend);
    return true;
}

void Animator::Enter(int state, float blendSeconds) {
    // Told while the old state and time still stand. A behaviour may deactivate the object here,
    // and then the new state is not entered.
    if (m_state != NO_STATE) Tell(&StateBehaviour::OnStateExit);
    if (!IsActiveAndEnabled()) return;
    m_state = state;
    m_time = m_secondsInState = 0;
    m_blendSeconds = blendSeconds;
    m_pose.BeginBlend();
    Tell(&StateBehaviour::OnStateEnter);
}

void Animator::Tell(void (StateBehaviour::*callback)(Animator&, const AnimatorStateInfo&)) {
    if (m_behaviours.empty()) return;
    // Taken before the calls, so that every behaviour gets the same state even if one of them
    // deactivates the object.
    const AnimatorStateInfo info = CurrentState();
    const int state = m_state;
    for (const Behaviour& behaviour : m_behaviours) {
        if (behaviour.state != state && behaviour.state != NO_STATE) continue;
        Guarded(*this, [&] { (behaviour.copy.get()->*callback)(*this, info); });
    }
}

void Animator::ShowPose() {
    const AnimationClip* const clip = ClipOf(m_state);
    // At 2.25 lengths a looping clip of 0.6 seconds is shown at 0.15; one that does not loop runs
    // on past its length.
    const float time = !clip ? 0 : (clip->loop ? Repeat(m_time, 1) : m_time) * clip->length;
    // The share of the blend that is done: 0.04 seconds into a blend of 0.08 gives 0.5, and no
    // blend gives 1 at once.
    m_pose.Show(Object(), clip, time, m_blendSeconds > 0 ? m_secondsInState / m_blendSeconds : 1);
}

} // namespace vx
