#pragma once

#include "engine/base/Describe.h"
#include "engine/base/Multicast.h"

namespace vx {

class GameObject;

// One wired call of a declared method. In content:
//
//     "Open"                                              a method of a component on the same object
//     {"on": "Gate", "call": "DoorController.Open"}       on another object or an asset, optionally naming the type
//     {"on": "Lamp", "call": "SetActive", "with": true}   with an argument; objects themselves offer SetActive
class WiredCall {
public:
    void Read(const Node& node, Reader& reader);
    void Remap(const Twins& twins);
    // `raisedWith` goes to a method that takes an argument and was wired without one.
    void Invoke(const std::any& raisedWith) const;

private:
    Ref<Tracked> m_target;
    std::string m_method;
    std::any m_argument;
};

// A notification that designers wire in content, as a list of calls. Code may listen to it as well, after them.
template <class... Args> class EventList : public Multicast<Args...> {
public:
    // A wired call gets the last argument, if it takes one.
    void operator()(Args... args) const {
        std::any argument;
        ((argument = detail::StoredArgument<Args>(args)), ...);
        for (const WiredCall& call : m_calls) call.Invoke(argument);
        Multicast<Args...>::operator()(args...);
    }

private:
    friend struct Codec<EventList>;
    std::vector<WiredCall> m_calls;
};

template <class... Args> struct Codec<EventList<Args...>> {
    static void Read(EventList<Args...>& list, const Node& node, Reader& reader) {
        list.m_calls.clear();
        for (const Node& call : node.Items()) list.m_calls.emplace_back().Read(call, reader);
    }
    static void Remap(EventList<Args...>& list, const Twins& twins) {
        list.Clear(); // listeners added by code belong to the original
        for (WiredCall& call : list.m_calls) call.Remap(twins);
    }
};

// Calls the declared method of that name on each of the object's components that has one, and says whether any had.
// This is how clip events arrive.
bool CallMethod(GameObject& object, std::string_view method, const Node& argument, Reader& reader);

} // namespace vx
