#include "game/core/blocks/GameObjectExtensions.h"

#include "engine/scene/Layers.h"

namespace vx::game {

Ref<GameObject> ResolveProxy(Ref<GameObject> object) {
    while (object) {
        const Ref<IGameObjectProxy> proxy = object->GetComponent<IGameObjectProxy>();
        if (!proxy || proxy->ProxiedObject() == object) break;
        object = proxy->ProxiedObject();
    }
    return object;
}

void SnapToParent(GameObject& object) {
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(Vec3(1));
}

void SetLayer(GameObject& object, std::string_view layerName) { object.SetLayer(Layers::Index(layerName)); }

void SetLayerRecursively(GameObject& object, int layer) {
    object.Visit(Search::IncludeInactive, [layer](GameObject& each) { each.SetLayer(layer); });
}

void SetLayerRecursively(GameObject& object, std::string_view layerName) {
    SetLayerRecursively(object, Layers::Index(layerName));
}

} // namespace vx::game
