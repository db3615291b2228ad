#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace vx::game {

class ActorController;
class GameService;
class ZoneController;
class ZoneService;
enum class DestroyActorReason;

// A zone's trigger box. It counts the actors that stand wholly inside, and activates the zone when they are all there.
class ZoneBoundingVolumeController : public Component, public ITriggerListener {
public:
    vx::Collider& Collider() const { return *m_collider; }
    // In the order they entered.
    const std::vector<Ref<ActorController>>& Actors() const { return m_actors; }
    // For when fewer players are expected than before: those inside may now be all of them.
    void ActivateIfFilled();
    // Every player who is expected stands in it.
    bool IsFilled() const;

private:
    void Awake() override;
    void OnTriggerEnter(vx::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(vx::Collider& other) override;
    void OnTriggerExit(vx::Collider& other) override;
    void OnActorDestroyed(ActorController& actor, DestroyActorReason) { Forget(actor); }
    void OpenDoorFromCurrentZone() const;
    void Forget(ActorController& actor);

    ServiceRef<GameService> m_gameService;
    ServiceRef<ZoneService> m_zoneService;
    Ref<vx::Collider> m_collider;
    Ref<ZoneController> m_zone;
    std::vector<Ref<ActorController>> m_actors;
};

} // namespace vx::game
