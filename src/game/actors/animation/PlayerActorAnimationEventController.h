/*
 * Declares the component between a character's clips and its actor. The actor is borrowed from
 * AttachToActor until DetachFromActor, while footprints are taken from a pool that this component
 * keeps and are given back when it is disabled. Callers that need just footprints and dust can use
 * the small interface.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/actors/ActorInterfaces.h"
#include "game/actors/PooledEffects.h"

namespace vx {
class AudioClip;
class ParticleSystem;
} // namespace vx

namespace vx::game {

class IActorAnimationEventController {
public:
    virtual ~IActorAnimationEventController() = default;
    virtual void SpawnLeftFootprint() = 0;
    virtual void SpawnRightFootprint() = 0;
    virtual void StartFootDustCloud() = 0;
    virtual void StopFootDustCloud() = 0;
};

// Sits beside a character's animator and offers the methods that its clips' events may call.
class PlayerActorAnimationEventController : public Component,
                                            public IActorAttachable,
                                            public IActorAnimationEventController {
public:
    static void Describe(TypeBuilder<PlayerActorAnimationEventController>& type);

    void AttachToActor(ActorController& actor) override;
    // Prints already on the ground stay, as only OnDisable returns them.
    void DetachFromActor() override { m_actor = nullptr; }

    void FireWeapon();
    void FireSpecial();
    void ShowGameObject(GameObject& object) { object.SetActive(true); }
    void HideGameObject(GameObject& object) { object.SetActive(false); }
    void PlayAudioClip(Ref<AudioClip> clip);
    void PlayFootStepAudio();
    // The numbers 0 and 1 index both the prefab list and the transform list.
    void SpawnLeftFootprint() override { SpawnFootprint(0); }
    void SpawnRightFootprint() override { SpawnFootprint(1); }
    void StartFootDustCloud() override;
    void StopFootDustCloud() override;
    void GeneralEvent() { m_generalEvent(); }
    void GeneralEventB() { m_generalEventB(); }
    void GeneralEventC() { m_generalEventC(); }
    void GeneralEventD() { m_generalEventD(); }

private:
    // Returns the prints still lying about, so that none outlasts the component's active time.
    void OnDisable() override { m_footprints.ReturnAll(); }
    bool MayFire() const;
    void SpawnFootprint(int foot);
    Ref<ParticleSystem> Dust() const;

    // Each list is raised by the method of the same letter, and what it does is set up in the
    // data.
    EventList<> m_generalEvent, m_generalEventB, m_generalEventC, m_generalEventD;
    std::vector<Ref<GameObject>> m_footprintPrefab, m_footTransform; // left, then right
    Ref<GameObject> m_footDustCloud;

    // Empty while detached.
    Ref<ActorController> m_actor;
    PooledEffects m_footprints;
};

} // namespace vx::game
