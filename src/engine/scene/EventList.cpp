/*
 * Binds the method names in content to objects and calls them. Read settles target, method and
 * argument when the content is read, so an unknown name fails there, at its place in the content.
 * Remap redirects a copied call to the copied hierarchy, and Invoke looks the method up again by
 * name at every call. CallMethod keeps no binding and goes through an object's components
 * directly.
 */
#include "engine/scene/EventList.h"

#include "engine/scene/Component.h"

namespace vx {
namespace {

constexpr std::string_view SET_ACTIVE = "SetActive";
constexpr std::string_view SET_ENABLED = "SetEnabled";

// The object itself, the component on it or the asset that answers to "Method" or "Type.Method".
Tracked& FindReceiver(Tracked& target, std::string_view type, std::string_view method, const Node& place) {
    std::vector<Ref<Described>> candidates;
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        // Checked before the components, so a component's own SetActive is reached only as
        // "Type.SetActive".
        if (type.empty() && method == SET_ACTIVE) return *object;
        candidates = object->GetComponents<Described>();
    } else {
        candidates.emplace_back(dynamic_cast<Described*>(&target));
    }
    for (const Ref<Described>& candidate : candidates) {
        // SetEnabled counts for every component without being declared. The first match in
        // component order wins.
        const bool offers = candidate->FindMethod(method) || (method == SET_ENABLED && candidate->As<Component>());
        if (offers && (type.empty() || candidate->Type().Is(type))) return *candidate;
    }
    place.Fail("the target has no such method");
}

} // namespace

void WiredCall::Read(const Node& node, Reader& reader) {
    std::optional<Node> on, with;
    const Node call = node.IsText() ? node : node["call"];
    for (const auto& [key, value] : node.IsText() ? decltype(node.Members()){} : node.Members()) {
        if (key == "on") on = value;
        if (key == "with") with = value;
        if (key != "on" && key != "with" && key != "call") value.Fail("a call has \"on\", \"call\" and \"with\"");
    }

    const std::string_view name = call.Text();
    const std::size_t dot = name.find('.');
    // Without a dot, npos + 1 wraps to 0 and the whole text is the method. In
    // "DoorController.Open" the dot is at 14, so the method starts at 15.
    m_method = name.substr(dot + 1);
    Tracked& target = on ? *ReadValue<Ref<Tracked>>(*on, reader) : *Ref(reader.Own());
    m_target = FindReceiver(target, dot == std::string_view::npos ? "" : name.substr(0, dot), m_method, call);

    if (!with) return;
    const Ref<Described> receiver = m_target.As<Described>();
    const Bound<Method> method = receiver ? receiver->FindMethod(m_method) : Bound<Method>{};
    if (method && !method.member->TakesArgument()) with->Fail("the method takes no argument");
    m_argument = method ? method.member->ReadArgument(*with, reader) : with->Bool();
}

void WiredCall::Remap(const Twins& twins) {
    RemapValue(m_target, twins);
    // Looked up after the target was remapped, so that the argument is remapped by the twin's
    // method.
    const Ref<Described> receiver = m_target.As<Described>();
    if (!receiver || !m_argument.has_value()) return;
    if (const Bound<Method> method = receiver->FindMethod(m_method)) method.member->RemapArgument(m_argument, twins);
}

void WiredCall::Invoke(const std::any& raisedWith) const {
    const std::any& argument = m_argument.has_value() ? m_argument : raisedWith;
    if (const auto object = m_target.As<GameObject>()) return object->SetActive(std::any_cast<bool>(argument));
    const Ref<Described> receiver = m_target.As<Described>();
    if (!receiver) return;
    if (const Bound<Method> method = receiver->FindMethod(m_method)) return method.member->Call(method.owner, argument);
    // FindReceiver accepts an undeclared method on a component only if it is SetEnabled, so no
    // other name gets here.
    receiver->As<Component>()->SetEnabled(std::any_cast<bool>(argument));
}

bool CallMethod(GameObject& object, std::string_view name, const Node& argument, Reader& reader) {
    bool called = false;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        const Bound<Method> method = component->FindMethod(name);
        if (!method) continue;
        called = true;
        // The argument is read anew for each component and inside Guarded, so a bad argument is
        // treated like an exception from the method. The result says that a method was found, not
        // that it succeeded.
        Guarded(*component, [&] { method.member->Call(method.owner, method.member->ReadArgument(argument, reader)); });
    }
    return called;
}

} // namespace vx
