#pragma once

#include <functional>
#include <map>

namespace vx::game {

// A state that changes only along the transitions it was configured with, running their actions on the way.
template <class T> class StateMachine {
public:
    using Action = std::function<void()>;

    class Configuration {
    public:
        void SetTransitionAction(T from, T to, Action action) { m_actions[{from, to}] = std::move(action); }
        Action GetTransitionAction(T from, T to) const {
            const auto found = m_actions.find({from, to});
            return found == m_actions.end() ? Action() : found->second;
        }

        T initialState{};

    private:
        std::map<std::pair<T, T>, Action> m_actions;
    };

    explicit StateMachine(Configuration configuration)
        : m_configuration(std::move(configuration)), m_state(m_configuration.initialState) {}

    T State() const { return m_state; }
    void SetState(T target) {
        const Action action = m_configuration.GetTransitionAction(m_state, target);
        if (!action) return;
        action();
        m_state = target;
    }

private:
    Configuration m_configuration;
    T m_state;
};

} // namespace vx::game
