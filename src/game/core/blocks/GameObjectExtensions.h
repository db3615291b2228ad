#pragma once

#include "engine/scene/GameObject.h"

namespace vx::game {

// A component whose object stands for another one, such as a spawner for what it has spawned.
class IGameObjectProxy {
public:
    virtual ~IGameObjectProxy() = default;
    virtual Ref<GameObject> ProxiedObject() const = 0;
};

// The object at the end of a chain of proxies; empty when the chain leads nowhere.
Ref<GameObject> ResolveProxy(Ref<GameObject> object);

// "Level.Zone1.Door": an object's identity in saved runs.
inline std::string FullGameObjectPath(const GameObject& object) { return object.Path("."); }

// Gives an object exactly the place, facing and size of its parent.
void SnapToParent(GameObject& object);

void SetLayer(GameObject& object, std::string_view layerName);
void SetLayerRecursively(GameObject& object, int layer);
void SetLayerRecursively(GameObject& object, std::string_view layerName);

} // namespace vx::game
