/*
 * Finds the object, component or asset that a reference in a content file leads to. Resolve
 * creates and reads an asset written in place on the spot; a text such as
 * "@templates/Door:BoxCollider#2" is split between Follow, for the part before the colon, and
 * ComponentKey. Paths with @ go to Content, other names are searched among the objects of the same
 * file, and the result must suit the wanted type.
 */
#include "engine/content/ContentReader.h"

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

#include <charconv>

namespace vx {

Tracked& ContentReader::Resolve(const Node& reference, const Wanted& wanted) {
    Tracked* found = nullptr;
    if (reference.IsObject()) {
        Content& content = Content::Self();
        const TypeInfo* const impliedType = wanted.inlineType ? &wanted.inlineType() : nullptr;
        Asset& asset = content.CreateAsset(reference, impliedType, "", m_sceneAssets);
        content.ReadAsset(asset, reference, m_sceneAssets);
        found = &asset;
    } else {
        const std::string_view text = reference.Text();
        const std::size_t colon = text.find(':');
        found = &Follow(text.substr(0, colon), reference);
        if (const auto* object = dynamic_cast<GameObject*>(found); object && colon != std::string_view::npos) {
            found = ComponentKey(text.substr(colon + 1), reference).FindOn(*object);
            if (!found) reference.Fail("the object has no such component");
        }
    }

    if (wanted.accepts(*found)) return *found;
    // A field that wants a component may name just the object: the first component that suits is
    // taken.
    if (const auto* object = dynamic_cast<GameObject*>(found)) {
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            if (wanted.accepts(*component)) return *component;
        }
    }
    reference.Fail("this leads to no " + TypeName(wanted.type));
}

Tracked& ContentReader::Follow(std::string_view path, const Node& place) const {
    if (path.starts_with('@')) {
        path.remove_prefix(1);
        if (!Content::Self().Has(path)) place.Fail("there is no such file");
        if (path.starts_with("templates/")) return Content::LoadTemplate(path);
        return Content::LoadAsset(path);
    }
    // An asset's reader has no file root, so its fields can refer by @ alone. The check also
    // guards the cast in FindObject: a reader with a file root must have a GameObject as its own.
    GameObject* const object = m_fileRoot ? FindObject(path) : nullptr;
    if (!object) place.Fail("there is no object \"" + std::string(path) + "\"");
    return *object;
}

GameObject* ContentReader::FindObject(std::string_view path) const {
    auto* const own = static_cast<GameObject*>(m_own);
    if (path == "." || path.empty()) return own;
    if (path == "..") return own->Parent();
    if (path == "/") return m_fileRoot;
    if (path.starts_with('/')) return m_fileRoot->Find(path.substr(1));
    // Looks below the object, then below its parent, and so on up to the file's root. The match in
    // the nearest scope wins.
    for (GameObject* scope = own; scope; scope = scope == m_fileRoot ? nullptr : scope->Parent().Get()) {
        if (GameObject* found = scope->Find(path)) return found;
    }
    return nullptr;
}

ComponentKey::ComponentKey(std::string_view key, const Node& place) : type(key.substr(0, key.find('#'))) {
    if (type.size() == key.size()) return;
    const char* const end = key.data() + key.size();
    // In "BoxCollider#2" the type has 11 characters, so the number starts at index 12. "#0" and
    // "#2x" are refused.
    if (std::from_chars(key.data() + type.size() + 1, end, ordinal).ptr != end || ordinal < 1) {
        place.Fail("expected a number from 1 after #");
    }
}

Ref<Component> ComponentKey::FindOn(const GameObject& object) const {
    int seen = 0;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // Compares the exact type name, so a component of a derived type does not shift the
        // numbers.
        if (component->Type().name == type && ++seen == ordinal) return component;
    }
    return {};
}

} // namespace vx
