/*
 * Resolves the names in a loaded graph to indices, so that an Animator need not search for them
 * each frame. Describe fills the raw fields; OnLoaded then builds the parameters, links the
 * transitions and hashes the state names. Unknown states and parameters fail here, at loading, so
 * the indices that Animator uses without a check are valid.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/base/Describe.h"

namespace vx {
namespace {

// Gives the first match, so of two states with the same name only the earlier can be reached by
// name.
template <class Named> std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

} // namespace

void AnimatorGraph::Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("exitTime", &Transition::exitTime)
        .Field("blend", &Transition::blend)
        .Field("toSelf", &Transition::toSelf);
}

void AnimatorGraph::State::Describe(TypeBuilder<State>& type) {
    type.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("speedParameter", &State::speedParameter)
        .Field("uninterruptible", &State::uninterruptible)
        .Field("behaviours", &State::behaviours)
        .Field("transitions", &State::transitions);
}

void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph>& type) {
    type.Field("parameters", &AnimatorGraph::m_parameters)
        .Field("states", &AnimatorGraph::states)
        .Field("anyState", &AnimatorGraph::anyState)
        .Field("behaviours", &AnimatorGraph::behaviours);
}

void AnimationOverrides::Describe(TypeBuilder<AnimationOverrides>& type) {
    type.Field("clips", &AnimationOverrides::clips);
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }
std::optional<int> AnimatorGraph::FindState(std::string_view name) const { return IndexOf(states, name); }

void AnimatorGraph::OnLoaded() {
    if (states.empty()) Fail("there must be a state");
    // Must come before the linking, which looks parameters up in the finished list. The map sorts
    // by name, so indices follow that order and not the file's.
    for (const auto& [name, value] : m_parameters) {
        if (value.IsText() && value.Text() != "trigger") value.Fail("expected a number, true, false or \"trigger\"");
        parameters.push_back({name, value.IsText() ? 0 : PropertyPath::ReadValue(value).x, value.IsText()});
    }
    for (Transition& transition : anyState) Link(transition);
    for (State& state : states) {
        state.shortNameHash = AnimatorHash(state.name);
        state.fullPathHash = AnimatorHash("Base Layer." + state.name);
        const Node& speed = state.speedParameter;
        if (!speed.IsNull()) state.speedIndex = ParameterNamed(speed.Text(), speed);
        for (Transition& transition : state.transitions) Link(transition);
    }
}

int AnimatorGraph::ParameterNamed(std::string_view name, const Node& place) const {
    const std::optional<int> index = FindParameter(name);
    if (!index) place.Fail("there is no such parameter");
    return *index;
}

AnimatorGraph::Condition AnimatorGraph::ReadCondition(const Node& node) const {
    const std::string& text = node.Text();
    // "Speed>0.5" splits into "Speed", above and 0.5. The name is not trimmed, so a space before
    // the sign would count as part of it.
    if (const std::size_t sign = text.find_first_of("<>"); sign != std::string::npos) {
        return {ParameterNamed(text.substr(0, sign), node), text[sign] == '>', std::stof(text.substr(sign + 1))};
    }
    // A flag is a comparison with 0.5: "Moving" holds at 1, "!Moving" at 0. As a number, negated
    // is 1 and skips the "!".
    const bool negated = text.starts_with('!');
    return {ParameterNamed(text.substr(negated), node), !negated, 0.5f};
}

void AnimatorGraph::Link(Transition& transition) const {
    if (transition.to.IsNull()) Fail("a transition needs its \"to\"");
    const std::optional<int> target = FindState(transition.to.Text());
    if (!target) transition.to.Fail("there is no such state");
    transition.target = *target;
    for (const Node& condition : transition.when) transition.conditions.push_back(ReadCondition(condition));
    // Otherwise TryTake would count the missing time as 0 and leave the state at once. A written
    // exitTime of 0 is kept.
    if (transition.when.empty() && !transition.exitTime) transition.exitTime = 1;
}

} // namespace vx
