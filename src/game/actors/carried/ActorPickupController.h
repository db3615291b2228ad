#pragma once

#include "game/combat/pickups/ActorPickupTimeController.h"
#include "game/flow/spawning/Persistence.h"

namespace vx {
class Sprite;
}

namespace vx::game {

class DynamicMessageEntry;
class NavigationService;
namespace Messages {
struct BeforePersistGame;
}

// A pickup that is carried instead of used up: a key. Dropped, it lands where it can be walked to. A saved run
// remembers where it lay, or that it was being carried.
class ActorPickupController : public ActorPickupTimeController, public IUUID, public IPersistObject {
public:
    void Read() override;

protected:
    void Attached() override;
    void Detached() override;
    void OnDropped(const PickupDropEvent& event) override;

private:
    void OnBeforePersistGame(const Messages::BeforePersistGame& message);
    Routine ReturnToPlayer();

    ServiceRef<NavigationService> m_navigationService;
};

// A carried pickup that needs free hands, announces itself with a banner, and can be put down with the action button.
class ActorPickupButtonController : public ActorPickupController {
public:
    static void Describe(TypeBuilder<ActorPickupButtonController>& type);

    bool IsStackable() const override { return false; }
    void OnDropButtonPressed() { RequestDrop(); }

protected:
    void Pickup(ActorController& actor) override;

private:
    Ref<Sprite> m_buttonIcon;
    Ref<DynamicMessageEntry> m_messageEntry;
};

} // namespace vx::game
