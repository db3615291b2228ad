/*
 * Runs a bomb from pickup to blast. While it is carried, the body is kinematic and an arc can
 * preview the throw. The drop makes the body loose on the owner and starts the countdown there.
 * From then on SimulateOwner writes position and time into the shared state, and the handlers
 * added in Attached show them, until the owner sets off the blast and destroys the object.
 */
#include "game/actors/carried/BombPickupController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/actors/carried/DropButton.h"
#include "game/actors/movement/Ballistics.h"
#include "game/combat/damage/BlastController.h"
#include "game/combat/weapons/WeaponAids.h"
#include "game/core/audio/AudioService.h"
#include "game/core/ui/ScreenSpaceOverlayController.h"
#include "game/flow/GameService.h"

namespace vx::game {

void BombPickupController::Describe(TypeBuilder<BombPickupController>& type) {
    type.Base<ActorPickupTimeController>()
        .Field("m_sphereCollider", &BombPickupController::m_sphereCollider)
        .Field("m_screenSpaceOverlay", &BombPickupController::m_screenSpaceOverlay)
        .Field("m_text", &BombPickupController::m_text)
        .Field("m_textOutline", &BombPickupController::m_textOutline)
        .Field("m_animator", &BombPickupController::m_animator)
        .Field("m_buttonIcon", &BombPickupController::m_buttonIcon)
        .Field("m_parabolicArcIndicator", &BombPickupController::m_parabolicArcIndicator)
        .Field("m_layBombAudioClipBucket", &BombPickupController::m_layBombAudioClipBucket)
        .Field("m_timeUntilBlast", &BombPickupController::m_timeUntilBlast)
        .Field("m_throwBomb", &BombPickupController::m_throwBomb)
        .Field("m_targetDistance", &BombPickupController::m_targetDistance)
        .Field("m_projectileTime", &BombPickupController::m_projectileTime);
}

void BombPickupController::Attached() {
    ActorPickupTimeController::Attached();
    // Puts everything back to the unlit state: no time left, body held, arc hidden and label
    // blank.
    m_currentTimeUntilBlast = 0;
    SetLoose(false);
    ShowArc(false);
    ShowCountdown(0);
    if (m_screenSpaceOverlay) m_screenSpaceOverlay->Attach();
    State().time.Changed.Add(this, &BombPickupController::ShowCountdown);
    State().trigger.Changed.Add(this, [this](const std::string& trigger) {
        if (m_animator) m_animator->SetTrigger(trigger);
    });
    State().position.Changed.Add(this, [this](Vec3 position) {
        // The owner is the source of the position and must not be moved by it, and a carried bomb
        // is not placed by this state.
        if (!IsOwner() && !IsTaken()) Object().SetPosition(position);
    });
}

void BombPickupController::Detached() {
    if (m_screenSpaceOverlay) m_screenSpaceOverlay->Detach();
    ActorPickupTimeController::Detached();
}

void BombPickupController::StartPickup() {
    // Shooting is already off when the pickup starts, before Pickup confirms it on the actor's
    // peer.
    if (Actor()->Input()) Actor()->Input()->SetShootingEnabled(false);
    ActorPickupTimeController::StartPickup();
}

void BombPickupController::Pickup(ActorController& actor) {
    ActorPickupTimeController::Pickup(actor);
    // The bomb's owner writes the trigger, and the handler in Attached passes it to the animator.
    if (IsOwner()) State().trigger = "PickupTriggered";
    // What follows concerns the carrier's own screen and input. The bomb's owner and the actor's
    // owner are tested separately, as they need not be the same peer.
    if (!actor.IsOwner()) return;
    if (actor.Input()) actor.Input()->SetShootingEnabled(false);
    ShowArc(m_throwBomb);
    OfferDropButton(*this, m_buttonIcon);
}

void BombPickupController::Update() {
    if (!m_parabolicArcIndicator || !IsTaken() || !Actor()) return;
    const GameObject& carrier = Actor()->Object();
    // Uses the same calculation as the throw in OnDropped, so the arc shows the path for the
    // carrier's present place and heading.
    m_parabolicArcIndicator->SetVelocity(ThrowVelocity(carrier.Position(), carrier.Forward()));
    m_parabolicArcIndicator->SetTime(m_projectileTime);
}

void BombPickupController::OnDropButtonPressed() {
    // The button can be pressed after the carrier is gone, and then there is nothing to drop.
    if (!Actor()) return;
    GetService<AudioService>().PlayOneShot2D(m_layBombAudioClipBucket);
    RequestDrop(Actor()->Object().Forward());
}

void BombPickupController::OnDropped(const PickupDropEvent& event) {
    if (IsOwner()) {
        // The time must be set before the body is loose, because SimulateOwner counts down as soon
        // as it is.
        m_currentTimeUntilBlast = m_timeUntilBlast;
        SetLoose(true);
        // Comes after SetLoose, since a kinematic body does not move by its velocity. Without
        // m_throwBomb the bomb simply falls.
        if (m_throwBomb) GetComponent<RigidBody>()->SetVelocity(ThrowVelocity(event.position, event.direction));
    }
    ShowArc(false);
    m_messageService->BroadcastMessage(ActorPickupDroppedMessage{.key = this});
}

void BombPickupController::SimulateOwner() {
    // A kinematic body means that the fuse is not lit. Without this test the initial time of 0
    // would set the bomb off at the first step.
    if (GetComponent<RigidBody>()->IsKinematic()) return;
    State().position = Object().Position();
    m_currentTimeUntilBlast -= Time::Delta();
    // With the default of 3 and steps of 0.02 seconds, the first value written is 2.98. The step
    // that reaches 0 or less writes no time and goes on to the blast.
    if (m_currentTimeUntilBlast > 0) return State().time = m_currentTimeUntilBlast;
    // The blast is given this object, so it has to start before the object is destroyed.
    GetComponent<BlastController>()->Activate(Object());
    m_gameService->DestroyGameObject(Object());
}

// Only a lit bomb on its owner is a falling body. Otherwise it keeps out of everyone's way.
void BombPickupController::SetLoose(bool loose) {
    GetComponent<RigidBody>()->SetKinematic(!loose);
    m_sphereCollider->SetEnabled(loose);
}

void BombPickupController::ShowArc(bool shown) {
    if (m_parabolicArcIndicator) m_parabolicArcIndicator->Object().SetActive(shown);
}

void BombPickupController::ShowCountdown(float seconds) {
    for (Text* label : {m_text, m_textOutline}) {
        // Zero gives an empty label, which is how Attached hides the countdown; 2.5 gives "2.50".
        if (label) label->SetText(seconds > 0 ? fmt::format("{:.2f}", seconds) : "");
    }
}

Vec3 BombPickupController::ThrowVelocity(Vec3 from, Vec3 direction) const {
    // The aim is measured from the carrier, but the path starts at the bomb. With a distance of 2,
    // a carrier at (10, 0, 0) facing (0, 0, 1) and the bomb at (10, 1, 0), the aim is (10, 0, 2)
    // and the offset to cover is (0, -1, 2).
    return LaunchVelocity(from + direction * m_targetDistance - Object().Position(), m_projectileTime);
}

} // namespace vx::game
