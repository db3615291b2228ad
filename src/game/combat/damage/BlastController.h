#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx::game {

class GameService;

// Sets off a blast sphere and leaves a scorch mark. Whether the blast hurts is up to the sphere's template. Both are
// networked, so only the owner of whatever blows up may activate it.
class BlastController : public Component {
public:
    static void Describe(TypeBuilder<BlastController>& type);

    void Activate(const GameObject& at);

private:
    ServiceRef<GameService> m_gameService;
    float m_radius = 1;
    Ref<GameObject> m_blastSphere;
    Color m_decalColor;
    float m_decalLifeTime = -1; // for ever
    Ref<GameObject> m_decalPrefab;
};

} // namespace vx::game
