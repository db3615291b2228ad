#pragma once

#include "engine/content/Asset.h"

namespace vx {
class GameObject;
}

namespace vx::game {

// The templates of the player's character, by body type.
class CharacterService : public Service {
public:
    static void Describe(TypeBuilder<CharacterService>& type);

    const std::vector<Ref<GameObject>>& Prefabs() const { return m_prefabs; }
    // The one for the profile's body type.
    GameObject& PlayerPrefab() const;

private:
    std::vector<Ref<GameObject>> m_prefabs;
};

} // namespace vx::game
