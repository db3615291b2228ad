#pragma once

#include "engine/content/Content.h"

#include <map>

namespace vx {

// Turns the description of a template or scene into dormant objects, in two passes: first every object and component,
// then the fields. So a reference may lead anywhere, even to a template that derives from the one being built.
class HierarchyBuilder {
public:
    void BuildTemplate(GameObject& root, const Node& description);
    // What the scene's objects have written in place goes to `assets`.
    void BuildScene(GameObject& root, const Node& description, SceneAssets& assets);
    void ReadFields();

private:
    struct PendingField {
        Ref<Component> component;
        std::string_view name;
        Node value;
        Ref<GameObject> fileRoot;
    };

    void Apply(GameObject& object, const Node& description, GameObject& fileRoot);
    void ApplyBase(GameObject& object, const Node& reference);
    void ApplyProperty(GameObject& object, std::string_view key, const Node& value, GameObject& fileRoot);
    void ApplyComponent(GameObject& object, std::string_view key, const Node& fields, GameObject& fileRoot);
    void ApplyChanges(GameObject& object, const Node& changes, GameObject& fileRoot);
    void AddChildren(GameObject& parent, const Node& children, GameObject& fileRoot);
    void AssignLayers(GameObject& root);

    std::vector<PendingField> m_fields;
    std::map<std::pair<const Component*, std::string_view>, std::size_t> m_fieldIndexes;
    std::vector<std::pair<Ref<GameObject>, int>> m_layers;
    std::vector<std::string_view> m_openBases;
    SceneAssets* m_sceneAssets = nullptr;
};

} // namespace vx
