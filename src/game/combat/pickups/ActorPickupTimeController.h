#pragma once

#include "game/combat/pickups/ActorPickupControllerBase.h"

namespace vx {
class AudioClip;
class Collider;
} // namespace vx

namespace vx::game {

class AudioService;

// A pickup that is taken by standing in it for some time, or at once.
//
// The taker's peer counts the time and then asks the pickup's owner, who grants the first request and tells everyone
// else. So there is one taker, the same on every peer. A carrier who dies or leaves the game drops it.
class ActorPickupTimeController : public ActorPickupControllerBase {
public:
    static void Describe(TypeBuilder<ActorPickupTimeController>& type);

    void UseKey() override;
    bool IsTaken() const { return m_taken; }
    const Ref<vx::AudioClip>& AudioClip() const { return m_audioClip; }

    void OnEvent(const PickupEvent& event) final;
    void OnEvent(const PickupDropEvent& event) final;

protected:
    void Attached() override;
    void Detached() override;
    void OnTriggeredEnter() override;
    void OnKilled(ActorController& actor, DestroyActorReason reason) override;

    // On the taker's peer, as it steps in.
    virtual void StartPickup();
    // On every peer, once for each take, when it is back at the scene's root and has no carrier.
    virtual void OnDropped(const PickupDropEvent& /*event*/) {}

    void RequestTake(ActorController& actor);
    // At the carrier's feet. Does nothing unless it is carried.
    void RequestDrop(Vec3 direction = {});

private:
    bool CanBeTakenBy(const ActorController& actor) const;
    bool IsTaker(const Collider& collider) const;
    void OnTriggerStay(Collider& other);
    void OnTriggerExit(Collider& other);
    void Abandon(); // a take that has not finished
    void LetGo();   // one that has
    void SetTaken(bool taken);
    void ReturnRadial();

    ServiceRef<AudioService> m_audioService;
    Ref<GameObject> m_radialCanvas; // shown while it lies free
    Ref<GameObject> m_progressRadialPrefab;
    float m_pickUpTime = 1;
    Ref<vx::AudioClip> m_audioClip;

    float m_currentPickupTime = 0;
    Ref<GameObject> m_progressRadial;
    bool m_taken = false;
};

} // namespace vx::game
