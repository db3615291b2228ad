#pragma once

#include "engine/scene/GameObject.h"

#include <deque>
#include <map>

namespace vx::game {

// Recycles instances of templates, by name and oldest first. A free instance waits under an inactive root that
// outlives scenes. Nothing is reset: an instance comes back as it was given back, and sets itself up when enabled.
class LocalPrefabPool {
public:
    explicit LocalPrefabPool(std::string name) : m_name(std::move(name)) {}

    // A new instance has the template's local pose, and a reused one keeps its last pose: in the world, or for
    // a UI object within its parent.
    GameObject& Instantiate(const GameObject& prefab, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& prefab, Vec3 position, Quat rotation = {});
    // Reused or new, the instance has the template's local pose by the time it is enabled.
    GameObject& InstantiateInPlace(const GameObject& prefab, GameObject& parent);
    // Gives an instance back. Throws for a name that the pool has never handed out.
    void Destroy(GameObject& instance);
    // The same for an object of any name.
    void Adopt(GameObject& object);
    // Destroys the free instances and forgets all names.
    void Reset();

private:
    Ref<GameObject> TakeFree(const GameObject& prefab);
    GameObject& Root();

    std::string m_name;
    Ref<GameObject> m_root;
    std::map<std::string, std::deque<Ref<GameObject>>> m_free;
};

} // namespace vx::game
