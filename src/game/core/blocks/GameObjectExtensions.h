#pragma once

#include "engine/scene/GameObject.h"

namespace vx {
class Text;
}

namespace vx::game {

// A component whose object stands for another one, such as a spawner for what it has spawned.
class IGameObjectProxy {
public:
    virtual ~IGameObjectProxy() = default;
    virtual Ref<GameObject> ProxiedObject() const = 0;
};

struct GameObjectExtensions {
    // Throws for a name that the layer table does not have.
    static int NameToLayer(std::string_view layerName);
    static void SetLayer(GameObject& object, int layer) { object.SetLayer(layer); }
    static void SetLayer(GameObject& object, std::string_view layerName);
    // The object and all below it, inactive ones too.
    static void SetLayerRecursively(GameObject& object, int layer);
    static void SetLayerRecursively(GameObject& object, std::string_view layerName);
};

struct GameObjectResolveProxyExtension {
    // The object at the end of a chain of proxies; empty when the chain leads nowhere.
    static Ref<GameObject> ResolveProxy(Ref<GameObject> object);
    // The same: an object's place and facing are its own, so its transform is the object itself.
    static Ref<GameObject> ResolveTransformProxy(Ref<GameObject> object) { return ResolveProxy(std::move(object)); }
};

struct TextAutoSizeExtensions {
    // Lets the label shrink its font to fit once, and keeps that size until it is sized again.
    static void CalculateFontSize(Text& label);
};

// "Level.Zone1.Door": an object's identity in saved runs.
inline std::string FullGameObjectPath(const GameObject& object) { return object.Path("."); }

// Gives an object exactly the place, facing and size of its parent.
void SnapToParent(GameObject& object);

} // namespace vx::game
