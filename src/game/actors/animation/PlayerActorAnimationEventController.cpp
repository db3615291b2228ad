/*
 * Carries out what a character's clips ask for: shots, sounds, footprints, dust and freely wired
 * events. What concerns the actor goes through m_actor, which is empty while nothing is attached,
 * so those methods check it first. Sounds of a given clip and the dust need no actor.
 */
#include "game/actors/animation/PlayerActorAnimationEventController.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/ActorController.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/core/audio/AudioService.h"

namespace vx::game {

void PlayerActorAnimationEventController::Describe(TypeBuilder<PlayerActorAnimationEventController>& type) {
    using Self = PlayerActorAnimationEventController;
    // Clip events name their method by these strings, so renaming one here breaks the clips that
    // call it.
    type.Field("m_generalEvent", &Self::m_generalEvent)
        .Field("m_generalEventB", &Self::m_generalEventB)
        .Field("m_generalEventC", &Self::m_generalEventC)
        .Field("m_generalEventD", &Self::m_generalEventD)
        .Field("m_footprintPrefab", &Self::m_footprintPrefab)
        .Field("m_footTransform", &Self::m_footTransform)
        .Field("m_footDustCloud", &Self::m_footDustCloud)
        .Method("FireWeapon", &Self::FireWeapon)
        .Method("FireSpecial", &Self::FireSpecial)
        .Method("ShowGameObject", &Self::ShowGameObject)
        .Method("HideGameObject", &Self::HideGameObject)
        .Method("PlayAudioClip", &Self::PlayAudioClip)
        .Method("PlayFootStepAudio", &Self::PlayFootStepAudio)
        .Method("SpawnLeftFootprint", &Self::SpawnLeftFootprint)
        .Method("SpawnRightFootprint", &Self::SpawnRightFootprint)
        .Method("StartFootDustCloud", &Self::StartFootDustCloud)
        .Method("StopFootDustCloud", &Self::StopFootDustCloud)
        .Method("GeneralEvent", &Self::GeneralEvent)
        .Method("GeneralEventB", &Self::GeneralEventB)
        .Method("GeneralEventC", &Self::GeneralEventC)
        .Method("GeneralEventD", &Self::GeneralEventD);
}

void PlayerActorAnimationEventController::AttachToActor(ActorController& actor) { m_actor = actor; }

// A clip plays on every peer that shows the character, but only the actor's owner may act on its
// shots, or one animation would fire several times. The check for life stops a clip that is still
// running after death.
bool PlayerActorAnimationEventController::MayFire() const {
    return m_actor && m_actor->IsOwner() && m_actor->IsAlive();
}

void PlayerActorAnimationEventController::FireWeapon() {
    // MayFire comes first because it also proves that m_actor is set.
    if (MayFire() && m_actor->Weapon()) m_actor->Weapon()->Fire();
}

void PlayerActorAnimationEventController::FireSpecial() {
    if (MayFire() && m_actor->SpecialMove()) m_actor->SpecialMove()->UseSpecial();
}

void PlayerActorAnimationEventController::PlayAudioClip(Ref<AudioClip> clip) {
    // Heard from this object's place, whether or not an actor is attached.
    GetService<AudioService>().PlayOneShot3D(clip, Object().Position());
}

void PlayerActorAnimationEventController::PlayFootStepAudio() {
    if (m_actor) m_actor->PlayFootStepAudio();
}

void PlayerActorAnimationEventController::SpawnFootprint(int foot) {
    // The step is heard even when the checks below find no print to leave.
    PlayFootStepAudio();
    // The two lists are filled in separately and may differ in length, so the index is tested
    // against both.
    if (!m_actor || !HasIndex(m_footprintPrefab, foot) || !HasIndex(m_footTransform, foot)) return;
    if (!m_footprintPrefab[foot] || !m_footTransform[foot]) return;
    // The print lies where the foot is but points along the actor's level heading, so the tilt of
    // the foot in mid-stride does not matter.
    m_footprints.Take(*m_footprintPrefab[foot], nullptr)
        .SetPose(m_footTransform[foot]->Position(), LookRotation(Flat(m_actor->Object().Forward())));
}

void PlayerActorAnimationEventController::StartFootDustCloud() {
    if (const auto dust = Dust()) dust->Play();
}

void PlayerActorAnimationEventController::StopFootDustCloud() {
    if (const auto dust = Dust()) dust->Stop();
}

Ref<ParticleSystem> PlayerActorAnimationEventController::Dust() const {
    // The particle system is looked up below the assigned object at each call. Without the object
    // or the system, starting and stopping do nothing.
    return m_footDustCloud ? m_footDustCloud->GetComponentInChildren<ParticleSystem>() : nullptr;
}

} // namespace vx::game
