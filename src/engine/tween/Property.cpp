/*
 * Turns a written path into a setter on one live object. Parse splits the text into component,
 * name and channel; the AnimatedProperty constructor then binds the setter and notes the rest
 * value. All kinds of property pass through a Vec4, so one caller can drive any of them, and
 * Overlay replaces a single channel where the path names one.
 */
#include "engine/tween/Property.h"

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {
namespace {

constexpr std::string_view CHANNEL_NAMES = "xyzwrgba";
constexpr std::array OWN_PROPERTIES{"position", "rotation", "scale", "active"};

bool IsOn(Vec4 value) { return value.x >= 0.5f; }

} // namespace

PropertyPath PropertyPath::Parse(std::string_view text, const Node& place) {
    PropertyPath path;
    if (text.size() > 2 && text[text.size() - 2] == '.' && Contains(CHANNEL_NAMES, text.back())) {
        // The colour letters share the places of x, y, z and w: 'b' is at 6, and 6 % 4 gives
        // channel 2.
        path.channel = static_cast<int>(CHANNEL_NAMES.find(text.back()) % 4);
        text.remove_suffix(2);
    }
    const std::size_t dot = text.find('.');
    if (dot != std::string_view::npos) path.component = text.substr(0, dot);
    // Without a dot, npos + 1 wraps round to 0 and the whole text becomes the name.
    path.name = text.substr(dot + 1);
    if (path.component.empty() && !Contains(OWN_PROPERTIES, path.name)) place.Fail("an object has no such property");
    return path;
}

Vec4 PropertyPath::ReadValue(const Node& node) {
    Reader reader;
    if (node.IsBool()) return Vec4(node.Bool());
    if (node.IsText()) return vx::ReadValue<Color>(node, reader).ToVec4();
    if (node.IsNumber()) return vx::ReadValue<Vec4>(node, reader);
    const auto numbers = vx::ReadValue<std::vector<float>>(node, reader);
    if (numbers.size() > 4) node.Fail("expected four numbers at most");
    Vec4 value;
    for (int i = 0; i < Count(numbers); ++i) value[i] = numbers[i];
    return value;
}

Vec4 PropertyPath::Overlay(Vec4 whole, Vec4 value) const {
    if (channel < 0) return value;
    // The new number is taken from x whichever channel is named: for "color.a" it goes from x to
    // channel 3.
    whole[channel] = value.x;
    return whole;
}

AnimatedProperty::AnimatedProperty(GameObject& object, const PropertyPath& path) {
    if (path.component.empty()) {
        BindOwn(object, path.name);
        return;
    }
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // The first component of the type that has the field wins. One without it leaves `m_set`
        // empty, so the search goes on.
        if (!m_set && component->Type().Is(path.component)) BindField(*component, path.name);
    }
    if (!m_set) Fail("{} has no {}.{} to animate", object.Path(), path.component, path.name);
}

void AnimatedProperty::BindOwn(GameObject& object, std::string_view name) {
    m_owner = object;
    if (name == "position") {
        // The pose is captured at binding, so offsets do not pile up: at rest at 2, setting 3
        // twice gives 5 both times.
        m_set = [&object, rest = object.LocalPosition()](Vec4 offset) { object.SetLocalPosition(rest + Vec3(offset)); };
    } else if (name == "rotation") {
        m_set = [&object, rest = object.LocalRotation()](Vec4 turn) { object.SetLocalRotation(rest * Euler(turn)); };
    } else if (name == "scale") {
        // Scale is a factor on the captured one, so its rest value is 1.
        m_rest = Vec4(1);
        m_set = [&object, rest = object.LocalScale()](Vec4 factor) { object.SetLocalScale(rest * Vec3(factor)); };
    } else {
        m_rest = Vec4(object.IsActiveSelf());
        m_set = [&object](Vec4 value) { object.SetActive(IsOn(value)); };
    }
}

void AnimatedProperty::BindField(Described& component, std::string_view name) {
    m_owner = component;
    if (name == "enabled") {
        Component* const switched = component.As<Component>();
        m_rest = Vec4(switched->IsEnabled());
        m_set = [switched](Vec4 value) { switched->SetEnabled(IsOn(value)); };
    } else if (bool* flag = component.FindField<bool>(name)) {
        m_rest = Vec4(*flag);
        m_set = [flag](Vec4 value) { *flag = IsOn(value); };
    } else {
        // Stops at the first type that fits; if none does, `m_set` stays empty for the constructor
        // to notice.
        TryBind<float>(component, name) || TryBind<Vec2>(component, name) || TryBind<Vec3>(component, name) ||
            TryBind<Vec4>(component, name) || TryBind<Color>(component, name);
    }
}

template <class V> bool AnimatedProperty::TryBind(Described& component, std::string_view name) {
    V* const field = component.FindField<V>(name);
    if (!field) return false;
    m_rest = Tween::Widen(*field);
    // The pointer leads into the component, so it may only be followed while `m_owner` is there,
    // which Set tests first.
    m_set = [field](Vec4 value) { *field = Tween::Narrow<V>(value); };
    return true;
}

} // namespace vx
