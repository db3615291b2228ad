/*
 * Writes a log line for each enter, update and exit of an animator state, all through one shared
 * formatter. It only reads the animator and keeps no state of its own.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace vx::game {

// Logs what an animator does in the states that carry it.
class DebugAnimationStateMachineBehaviour : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        Log("OnStateEnter", animator, state);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        // Logs once per update call, so a state that lasts floods the log.
        Log("OnStateUpdate", animator, state);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override {
        Log("OnStateExit", animator, state);
    }

    static void Log(std::string_view callback, const Animator& animator, const AnimatorStateInfo& state) {
        constexpr int BASE_LAYER = 0;
        // The state appears as the hash of its full path; hash a path with AnimatorHash to find
        // its match.
        LogInfo("{} {} {} {}", callback, animator.Object().Name(), state.fullPathHash, BASE_LAYER);
    }
};

} // namespace vx::game
