#include "game/core/blocks/GameObjectExtensions.h"

#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"

namespace vx::game {

int GameObjectExtensions::NameToLayer(std::string_view layerName) { return Layers::Index(layerName); }

void GameObjectExtensions::SetLayer(GameObject& object, std::string_view layerName) {
    SetLayer(object, NameToLayer(layerName));
}

void GameObjectExtensions::SetLayerRecursively(GameObject& object, int layer) {
    object.Visit(Search::IncludeInactive, [layer](GameObject& each) { each.SetLayer(layer); });
}

void GameObjectExtensions::SetLayerRecursively(GameObject& object, std::string_view layerName) {
    SetLayerRecursively(object, NameToLayer(layerName));
}

Ref<GameObject> GameObjectResolveProxyExtension::ResolveProxy(Ref<GameObject> object) {
    while (object) {
        const Ref<IGameObjectProxy> proxy = object->GetComponent<IGameObjectProxy>();
        if (!proxy || proxy->ProxiedObject() == object) break;
        object = proxy->ProxiedObject();
    }
    return object;
}

void TextAutoSizeExtensions::CalculateFontSize(Text& label) { label.FitFontSize(); }

void SnapToParent(GameObject& object) {
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(Vec3(1));
}

} // namespace vx::game
