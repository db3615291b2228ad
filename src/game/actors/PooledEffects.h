#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/GameObject.h"

namespace vx::game {

class GameService;
class LocalParticleLifetimeController;

// Effects that someone took from the game's pool and that are still playing, so that they can be cut short.
class PooledEffects : public Tracked {
public:
    GameObject& Take(const GameObject& prefab, GameObject* parent);
    void ReturnAll();

private:
    void Forget(LocalParticleLifetimeController& lifetime);

    ServiceRef<GameService> m_gameService;
    std::vector<Ref<GameObject>> m_playing;
};

} // namespace vx::game
