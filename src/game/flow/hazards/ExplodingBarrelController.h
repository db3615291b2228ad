#pragma once

#include "engine/content/Asset.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx {
class Collider;
}

namespace vx::game {

class BlastController;
class GameService;
class UserInterfaceService;

// A barrel with a bobbing marker over it, which blows up when it is tapped on the peer that owns it.
class ExplodingBarrelController : public ReplicatedEventListener<ITransformState> {
public:
    static void Describe(TypeBuilder<ExplodingBarrelController>& type);

private:
    void Attached() override;
    void Detached() override;
    void Update() override;
    void PlaceMarker();
    GameObject& MarkerImage() const;
    bool IsTapped() const;

    ServiceRef<GameService> m_gameService;
    ServiceRef<UserInterfaceService> m_uiService;
    Ref<GameObject> m_interactableObjectHudPrefab;
    Ref<Collider> m_collider;
    Ref<BlastController> m_blastController;
    Ref<GameObject> m_hud;
};

} // namespace vx::game
