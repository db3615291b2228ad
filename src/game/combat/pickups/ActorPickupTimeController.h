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
// Its owner alone says who carries it and where it lies: the taker's peer counts the time and asks for it, a carrier's
// peer asks to put it down, and the owner grants what still makes sense and tells everyone else. Every peer hears the
// owner's word in the order it was given, so all of them see the same carrier, or the same spot on the ground. A taker
// who gets no answer asks again for as long as it stands there. A carrier who dies or leaves the game drops it, and one
// who puts it down takes it again only once it has stepped off it.
class ActorPickupTimeController : public ActorPickupControllerBase {
public:
    enum class Phase {
        Lying,    // on the ground
        Taking,   // an actor of this peer stands in it and counts
        Carried,  // hangs from its carrier
        Dropping, // carried, and this peer has asked to put it down
        LetGo,    // its carrier has gone, and the owner has yet to say where it lies
    };

    static void Describe(TypeBuilder<ActorPickupTimeController>& type);

    void UseKey() override;
    Phase CurrentPhase() const { return m_phase; }
    bool IsTaken() const { return m_phase == Phase::Carried || m_phase == Phase::Dropping || m_phase == Phase::LetGo; }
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
    // On every peer, once for each drop, when it is back at the scene's root and has no carrier.
    virtual void OnDropped(const PickupDropEvent& /*event*/) {}

    void RequestTake(ActorController& actor);
    // On the owner: it is taken, whoever and wherever the taker is.
    void GrantTake(ActorController& actor);
    // At the carrier's feet, once for each carry.
    void RequestDrop(Vec3 direction = {});

private:
    // As the owner sees it, which is what counts.
    bool CanBeTakenBy(const ActorController& actor) const;
    bool IsWithinReach(const ActorController& actor) const;
    bool IsTaker(const Collider& collider) const;
    void OnTriggerStay(Collider& other);
    void OnTriggerExit(Collider& other);
    void TakeBy(const Ref<ActorController>& actor);
    PickupDropEvent DropAtCarrier(Vec3 direction) const;
    // On the owner, which tells the others.
    void GrantDrop(const PickupDropEvent& event);
    void PutDown(const PickupDropEvent& event);
    bool IsStandingOnIt(const ActorController& actor) const;
    void Abandon(); // a take that has not finished
    void LetGo();   // one that has
    void SetPhase(Phase phase);
    void ReturnRadial();

    ServiceRef<AudioService> m_audioService;
    Ref<GameObject> m_radialCanvas; // shown while it lies free
    Ref<GameObject> m_progressRadialPrefab;
    float m_pickUpTime = 1;
    Ref<vx::AudioClip> m_audioClip;

    Phase m_phase = Phase::Lying;
    float m_currentPickupTime = 0; // until the taker asks, or asks again
    Ref<GameObject> m_progressRadial;
    Ref<ActorController> m_steppingOff; // this peer's, who put it down here and stands on it still
};

} // namespace vx::game
