#pragma once

#include "engine/base/Codec.h"

namespace vx {

class GameObject;

// Names something about an object that can be animated:
//
//     "position", "rotation", "scale"       offsets from the rest pose, so that one clip suits many bodies
//     "active"
//     "CanvasGroup.alpha", "Image.color"    a declared float, bool, vector or colour, or a component's "enabled"
//
// Any of them may end in one channel: "position.y", "Image.color.a".
struct PropertyPath {
    static PropertyPath Parse(std::string_view text, const Node& place);
    // A number (for all channels), a bool, a colour or a list of numbers.
    static Vec4 ReadValue(const Node& node);

    // `whole` with the channels that this path names taken from `value`.
    Vec4 Overlay(Vec4 whole, Vec4 value) const;

    std::string component; // empty for the object's own properties
    std::string name;
    int channel = -1;
};

// Such a property of one object, with all its channels, as four numbers.
class AnimatedProperty {
public:
    // Its present value becomes its rest value. Throws when the object has no such property.
    AnimatedProperty(GameObject& object, const PropertyPath& path);

    Vec4 Rest() const { return m_rest; }
    void Set(Vec4 value) const {
        if (m_owner) m_set(value);
    }

private:
    void BindOwn(GameObject& object, std::string_view name);
    void BindField(Described& component, std::string_view name);
    template <class V> bool TryBind(Described& component, std::string_view name);

    Ref<Tracked> m_owner;
    std::function<void(Vec4)> m_set;
    Vec4 m_rest;
};

} // namespace vx
