/*
 * Builds the objects of a template or scene from its description, in two passes. The first creates
 * objects and components, base before derived, and only notes component fields and layers;
 * AssignLayers then settles the layers. ReadFields is the second pass and must be called after the
 * build, when the objects that a field may name exist. A later file thus overrides or removes what
 * a base has given before any of it is read.
 */
#include "engine/content/HierarchyBuilder.h"

#include "engine/content/Content.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vx {

void HierarchyBuilder::BuildTemplate(GameObject& root, const Node& description) {
    const std::string name = root.Name();
    Apply(root, description, root);
    // The root keeps the name it came with unless this description gives one itself; a name in its
    // base does not count.
    if (!description.Find("name")) root.SetName(name);
    AssignLayers(root);
}

void HierarchyBuilder::BuildScene(GameObject& root, const Node& description, SceneAssets& assets) {
    // Has to be set before ReadFields, so that assets written in place go with the scene,
    // including those in fields that come from a template.
    m_sceneAssets = &assets;
    for (const auto& [key, value] : description.Members()) {
        if (key != "objects") value.Fail("a scene has only \"objects\"");
    }
    AddChildren(root, description["objects"], root);
    AssignLayers(root);
}

void HierarchyBuilder::ReadFields() {
    for (const PendingField& field : m_fields) {
        if (!field.component) continue; // a derived file has removed it
        // The names in a value are searched within the file that wrote it, hence the root noted
        // with each field. Reading may build further templates, but those use builders of their
        // own, so m_fields does not change during the loop.
        ContentReader reader(&field.component->Object(), field.fileRoot, m_sceneAssets);
        field.component->Type().ReadField(field.component->Instance(), field.name, field.value, reader);
    }
}

void HierarchyBuilder::Apply(GameObject& object, const Node& description, GameObject& fileRoot) {
    // Done first, wherever the key stands, so that the file's own entries change what the base has
    // made.
    if (const auto base = description.Find("base")) ApplyBase(object, *base);
    for (const auto& [key, value] : description.Members()) {
        // A capital marks a component, as in "BoxCollider", and anything else a property, as in
        // "position". The cast is needed because isupper is undefined for negative values.
        if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
            ApplyComponent(object, key, value, fileRoot);
        } else if (key != "base") {
            ApplyProperty(object, key, value, fileRoot);
        }
    }
}

void HierarchyBuilder::ApplyBase(GameObject& object, const Node& reference) {
    const Node& base = Content::Self().Referenced(reference);
    const std::string_view path = reference.Text();
    // Holds just the bases being applied at this moment, so a template may be used twice side by
    // side but not inside itself.
    if (Contains(m_openBases, path)) reference.Fail("the template contains itself");
    const bool named = !object.Name().empty();
    // A child starts without a name and takes the one its base gives, or else the base's file
    // name: "@templates/ui/Popup" makes it Popup. An object that already has a name keeps it.
    const std::string name = named ? object.Name() : std::string(path.substr(path.rfind('/') + 1));
    m_openBases.push_back(path);
    // The object is the file root for what the base says, so names in the base are searched from
    // here down, wherever it is used.
    Apply(object, base, object);
    m_openBases.pop_back();
    if (named || !base.Find("name")) object.SetName(name);
}

void HierarchyBuilder::ApplyProperty(GameObject& object, std::string_view key, const Node& value,
                                     GameObject& fileRoot) {
    ContentReader reader(nullptr);
    if (key == "name") return object.SetName(value.Text());
    if (key == "active") return object.SetActive(value.Bool());
    // Only noted, because objects without a layer take their parent's, and a derived file may
    // still change that one.
    if (key == "layer") return m_layers.push_back({object, ReadValue<LayerIndex>(value, reader)});
    if (key == "position") return object.SetLocalPosition(ReadValue<Vec3>(value, reader));
    if (key == "rotation") return object.SetLocalRotation(ReadValue<Quat>(value, reader));
    if (key == "scale") return object.SetLocalScale(ReadValue<Vec3>(value, reader));
    if (key == "children") return AddChildren(object, value, fileRoot);
    if (key == "set") return ApplyChanges(object, value, fileRoot);
    value.Fail("an object has no such property");
}

void HierarchyBuilder::ApplyComponent(GameObject& object, std::string_view key, const Node& fields,
                                      GameObject& fileRoot) {
    const ComponentKey which(key, fields);
    Ref<Component> component = which.FindOn(object);
    if (fields.IsNull()) {
        if (!component) fields.Fail("there is no such component to remove");
        // Drops the indexes but leaves the entries in m_fields, since erasing those would shift
        // the positions that other indexes hold. ReadFields passes over them once the component is
        // gone.
        std::erase_if(m_fieldIndexes, [&](const auto& entry) { return entry.first.first == component; });
        return object.RemoveComponent(*component);
    }
    if (!component) {
        const TypeInfo& type = Content::Self().TypeNamed(which.type, fields);
        Blame(fields, [&] { component = object.AddComponent(type); });
        // With one BoxCollider present, "BoxCollider#2" adds the second. "BoxCollider#3" would
        // also add the second, is then not found as the third, and fails.
        if (which.FindOn(object) != component) fields.Fail("the components of a type are numbered without gaps");
    }
    for (const auto& [name, value] : fields.Members()) {
        if (name == "enabled") {
            component->SetEnabled(value.Bool());
            continue;
        }
        // Only the last word on a field is read: what the base said may refer to something that is gone.
        const auto [entry, isNew] = m_fieldIndexes.try_emplace({component, name}, m_fields.size());
        if (isNew) m_fields.emplace_back();
        // A repeated field reuses its slot: if the base gave 20 and the derived file 15, only 15
        // is left. The file root is replaced along with the value, as names in the new value
        // belong to the new file.
        m_fields[entry->second] = {component, name, value, fileRoot};
    }
}

void HierarchyBuilder::ApplyChanges(GameObject& object, const Node& changes, GameObject& fileRoot) {
    for (const auto& [path, change] : changes.Members()) {
        const Ref<GameObject> target = object.Find(path);
        if (!target) change.Fail("there is no such object");
        if (change.IsNull()) {
            target->Parent()->RemoveChild(*target);
            // A whole hierarchy may have gone with the child, so the indexes to drop are found by
            // their emptied components, after the removal.
            std::erase_if(m_fieldIndexes, [&](const auto& entry) { return !m_fields[entry.second].component; });
        } else {
            Apply(*target, change, fileRoot);
        }
    }
}

void HierarchyBuilder::AddChildren(GameObject& parent, const Node& children, GameObject& fileRoot) {
    for (const Node& child : children.Items()) Apply(GameObject::Create("", &parent), child, fileRoot);
}

void HierarchyBuilder::AssignLayers(GameObject& root) {
    std::unordered_map<const GameObject*, int> given;
    // Later entries overwrite earlier ones, so a derived file's layer beats that of its base.
    for (const auto& [object, layer] : m_layers) given[object] = layer;
    root.Visit(Search::IncludeInactive, [&](GameObject& object) {
        const auto own = given.find(&object);
        // An object's own layer comes first, then its parent's, and 0 at the top. With the root on
        // 3, a child without a layer gets 3 and passes it on. This needs a parent to be visited
        // before its children.
        object.SetLayer(own != given.end() ? own->second : object.Parent() ? object.Parent()->Layer() : 0);
    });
}

} // namespace vx
