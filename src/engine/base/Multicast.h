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
//
// The listeners are changed in place, and copied only when a change comes while they are being called: adding and
// removing cost no more than a look through the list, however often a long-lived notification is subscribed to.
template <class... Args> class Multicast {
public:
    Multicast() = default;
    Multicast(const Multicast& other) : m_list(other.m_list) { Hold(m_list); }
    Multicast& operator=(const Multicast& other) {
        Hold(other.m_list);
        Release(std::exchange(m_list, other.m_list));
        return *this;
    }
    ~Multicast() { Release(m_list); }

    // `handler` is a method of `owner`, or any callable that is dropped together with `owner`.
    template <class Owner, class Handler> void Add(Owner* owner, Handler handler) {
        Listeners& listeners = Edit();
        // Listeners that are gone are swept out as the list doubles, so that they cost nothing on the way.
        if (listeners.size() >= m_list->sweepAt) {
            std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
            m_list->sweepAt = std::max<std::size_t>(2 * listeners.size(), 8);
        }
        listeners.push_back({owner, KeyOf(handler), Bind(owner, std::move(handler))});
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
        if (!Has(owner)) return;
        Listeners& listeners = Edit();
        const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
            return listener.owner == owner && listener.key == KeyOf(method);
        });
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
    }

    void RemoveAll(const Tracked* owner) {
        if (!Has(owner)) return;
        std::erase_if(Edit(), [&](const Listener& listener) { return !listener.owner || listener.owner == owner; });
    }
    void Clear() { Release(std::exchange(m_list, nullptr)); }
    bool IsEmpty() const {
        return !Any([](const Listener&) { return true; });
    }
    bool Has(const Tracked* owner) const {
        return owner && Any([owner](const Listener& listener) { return listener.owner == owner; });
    }

    void operator()(Args... args) const {
        List* const snapshot = m_list;
        if (!snapshot) return;
        Hold(snapshot);
        struct Done {
            List* snapshot;
            ~Done() { Release(snapshot); }
        } done{snapshot};
        for (const Listener& listener : snapshot->listeners) {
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
    // Shared by the notification and the calls that are going through it. Nothing here is touched by two threads.
    struct List {
        Listeners listeners;
        int holders = 1;
        std::size_t sweepAt = 8;
    };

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

    static void Hold(List* list) {
        if (list) ++list->holders;
    }
    static void Release(List* list) {
        if (list && --list->holders == 0) delete list;
    }

    template <class Test> bool Any(Test test) const {
        return m_list && std::ranges::any_of(m_list->listeners, [&](const Listener& listener) {
                   return listener.owner && test(listener);
               });
    }

    // The list to change: this notification's own, or a copy of the living listeners if a call is going through it.
    Listeners& Edit() {
        if (!m_list) {
            m_list = new List;
        } else if (m_list->holders > 1) {
            List* const copy = new List;
            std::ranges::copy_if(m_list->listeners, std::back_inserter(copy->listeners),
                                 [](const Listener& listener) { return static_cast<bool>(listener.owner); });
            Release(std::exchange(m_list, copy));
        }
        return m_list->listeners;
    }

    List* m_list = nullptr;
};

} // namespace vx
