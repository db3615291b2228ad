#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

// A notification with any number of listeners. Raising it calls a snapshot of them in the order they were added, so a
// handler may add or remove listeners freely; listeners that are gone are skipped. A handler takes either all of the
// arguments or none.
//
//     actor.Killed.Add(this, &Radar::OnKilled);
//     Killed(*this);
template <class... Args> class Multicast {
public:
    // `handler` is a method of `owner`, or any callable that is dropped together with `owner`.
    template <class Owner, class Handler> void Add(Owner* owner, Handler handler) {
        Listeners listeners = Living();
        listeners.push_back({owner, KeyOf(handler), Bind(owner, std::move(handler))});
        Store(std::move(listeners));
    }

    // For objects that come back from a pool and must not subscribe twice.
    template <class Owner, class Method> void AddUnique(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    // Removes the last occurrence; silent when there is none.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) {
        Listeners listeners = Living();
        const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
            return listener.owner == owner && listener.key == KeyOf(method);
        });
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
        Store(std::move(listeners));
    }

    void RemoveAll(const Tracked* owner) { Store(Living(owner)); }
    void Clear() { m_listeners.reset(); }
    bool IsEmpty() const { return Living().empty(); }
    bool Has(const Tracked* owner) const { return Living(owner).size() != Living().size(); }

    void operator()(Args... args) const {
        const auto snapshot = m_listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    using Key = std::array<char, sizeof(void (Tracked::*)())>;
    struct Listener {
        Ref<const Tracked> owner;
        Key key;
        std::function<void(Args...)> call;
    };
    using Listeners = std::vector<Listener>;

    template <class Handler> static Key KeyOf(const Handler& handler) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
        return key;
    }

    template <class Owner, class Handler> static std::function<void(Args...)> Bind(Owner* owner, Handler handler) {
        return [=]([[maybe_unused]] Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, Args&...>) {
                    handler(args...);
                } else {
                    handler();
                }
            } else if constexpr (std::is_invocable_v<Handler, Owner*, Args&...>) {
                (owner->*handler)(args...);
            } else {
                (owner->*handler)();
            }
        };
    }

    Listeners Living(const Tracked* except = nullptr) const {
        Listeners living;
        if (!m_listeners) return living;
        for (const Listener& listener : *m_listeners) {
            if (listener.owner && listener.owner != except) living.push_back(listener);
        }
        return living;
    }

    void Store(Listeners listeners) { m_listeners = std::make_shared<const Listeners>(std::move(listeners)); }

    std::shared_ptr<const Listeners> m_listeners;
};

} // namespace vx
