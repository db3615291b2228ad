/*
 * Turns the joystick into movement and, when the player stands still, into aiming and firing at a
 * chosen enemy. Attaching creates the joystick and the target marker and subscribes to the actor's
 * Think; detaching undoes all of it. Each Think either moves and drops the target, or stops, finds
 * a target, faces it and asks the weapon to fire. Update only keeps the marker on the target.
 */
#include "game/actors/input/PlayerActorInputController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/actors/addons/ActorRadialIndicatorController.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/camera/CameraService.h"
#include "game/ui/controls/FloatingJoystick.h"

namespace vx::game {
namespace {

constexpr float LOWEST_SENSITIVITY = 0.5f;

// Turns about the vertical only, so that a jumping or sinking target does not tip the player over.
void Face(GameObject& body, Vec3 direction) {
    // A direction with no level part gives no heading, so the body keeps its rotation.
    if (Normalized(Flat(direction)) != Vec3()) body.SetRotation(LookRotation(Flat(direction)));
}

} // namespace

void PlayerActorInputController::Describe(TypeBuilder<PlayerActorInputController>& type) {
    type.Field("m_joystickCanvasPrefab", &PlayerActorInputController::m_joystickCanvasPrefab)
        .Field("m_enemyRadialIndicatorPrefab", &PlayerActorInputController::m_enemyRadialIndicatorPrefab);
}

Vec2 PlayerActorInputController::StickResponse(Vec2 stick, float innerDeadzone, float outerDeadzone,
                                               float sensitivity) {
    // The inner dead zone is tested on the length of the whole push, and the curve below is then
    // applied to each axis.
    if (Length(stick) < innerDeadzone) return {};
    // Without room between the dead zones the stick is a switch.
    if (outerDeadzone <= innerDeadzone) return Normalized(stick);
    // Sensitivity bends the curve, so that a full push is full speed at any setting.
    const float exponent = 2 / std::max(sensitivity, LOWEST_SENSITIVITY);
    // With dead zones of 0.2 and 0.8, a push of 0.5 is a share of 0.5. Sensitivity 1 gives the
    // exponent 2 and a result of 0.25, sensitivity 2 gives the exponent 1 and 0.5. A setting of 0
    // counts as 0.5, which avoids a division by zero and gives the exponent 4.
    const auto axis = [&](float value) {
        const float share = InverseLerp(innerDeadzone, outerDeadzone, std::abs(value));
        // The power is taken of the size alone, and the sign is put back afterwards.
        return std::copysign(std::pow(share, exponent), value);
    };
    // A full diagonal push gives 1 on both axes, a length of about 1.41, and would otherwise be
    // faster than a straight one.
    return ClampLength(Vec2(axis(stick.x), axis(stick.y)), 1);
}

void PlayerActorInputController::AttachActorInput(ActorController& actor) {
    if (m_actor) return;
    m_actor = actor;
    m_joystickCanvas =
        m_userInterfaceService->PrefabPool().Instantiate(*m_joystickCanvasPrefab, &m_userInterfaceService->HudParent());
    m_joystick = m_joystickCanvas->GetComponentInChildren<FloatingJoystick>();
    m_enemyRadialIndicator = m_gameService->PrefabPool()
                                 .Instantiate(m_enemyRadialIndicatorPrefab->Object(), nullptr)
                                 .GetComponent<ActorRadialIndicatorController>();
    m_enemyRadialIndicator->SetVisible(false);
    // Subscribed last, since OnThink reads the joystick through Motion.
    actor.Think.Add(this, &PlayerActorInputController::OnThink);
}

void PlayerActorInputController::DetachActorInput() {
    if (!m_actor) return;
    m_actor->Think.RemoveAll(this);
    m_actor->StopMovement();
    // Has to run while m_actor is still set, or the weapon's fire request would not be cancelled.
    // It also takes this listener off the target.
    CeaseFire();
    if (m_joystickCanvas) m_userInterfaceService->PrefabPool().Destroy(*m_joystickCanvas);
    if (m_enemyRadialIndicator) m_gameService->PrefabPool().Destroy(m_enemyRadialIndicator->Object());
    m_joystickCanvas = nullptr;
    m_joystick = nullptr;
    m_enemyRadialIndicator = nullptr;
    m_actor = nullptr;
}

bool PlayerActorInputController::IsMoving() const { return m_actor && m_actor->Movement()->IsMoving(); }

void PlayerActorInputController::Update() {
    if (!m_enemyRadialIndicator) return;
    m_enemyRadialIndicator->SetVisible(m_target);
    if (!m_target) return;
    GameObject& marker = m_enemyRadialIndicator->Object();
    marker.SetPose(m_target->IndicatorTransform().Position(), Quat());
    marker.SetLocalScale(m_target->IndicatorTransform().LocalScale());
}

void PlayerActorInputController::OnThink(ActorController& actor) {
    const Vec3 motion = Motion();
    if (motion != Vec3()) {
        actor.Movement()->Move(motion);
        // Motion is scaled by the frame time, and dividing by it restores the speed, so a short
        // frame does not make the direction look like zero. A frame time of zero gives no motion
        // and never gets here.
        Face(actor.Object(), motion / Time::Delta());
        return CeaseFire();
    }

    actor.StopMovement();
    // A target is kept while the player stands still, even if another enemy comes nearer, until it
    // dies or the player moves.
    if (!m_target) SetTarget(FindTarget());
    if (m_target) Face(actor.Object(), m_target->Object().Position() - actor.Object().Position());
    // The player has already turned to the target, even if shooting is off. CeaseFire then drops
    // the target, so the next Think searches again.
    if (!m_target || !ShootingEnabled()) return CeaseFire();
    if (const auto weapon = actor.Weapon()) {
        weapon->SetTarget(m_target);
        weapon->FireRequest();
    }
}

Vec3 PlayerActorInputController::Motion() const {
    const PlayerProfileData& profile = m_gameService->PlayerProfile();
    const Vec2 stick = StickResponse(m_joystick->GetInputVector(), profile.m_innerDeadzone, profile.m_outerDeadzone,
                                     profile.m_controllerSensitivity);
    // Stick up becomes forward on the ground plane, and the result is the distance for this frame.
    return Vec3(stick.x, 0, stick.y) * m_actor->ActorDataModifier().Speed() * Time::Delta();
}

// The nearest one in sight, or failing that the nearest enemy anywhere.
Ref<ActorController> PlayerActorInputController::FindTarget() const {
    ActorList targets = m_gameService->TargetActors(*m_actor, true);
    if (targets.empty()) {
        targets = m_gameService->ActorsForTeamAlive(ENEMY_TEAM);
        // The front of the list is taken below, so this fallback list must be sorted first.
        m_gameService->SortByDistance(targets, *m_actor);
    }
    return targets.empty() ? nullptr : targets.front();
}

void PlayerActorInputController::SetTarget(ActorController* target) {
    // Reads m_target at the time of the call, so it must run once before the change for the old
    // target and once after it for the new one.
    const auto focus = [this](bool focused) {
        if (m_target->TeamIndex() == ENEMY_TEAM) m_cameraService->SetTargetFocus(m_target->Object(), focused);
    };
    if (m_target) {
        // Otherwise the death of a former target would stop the fire on the present one.
        m_target->Killed.RemoveAll(this);
        focus(false);
    }
    m_target = target;
    if (m_target) {
        // A kill clears the target and the fire request, and the next Think while standing picks
        // another.
        m_target->Killed.Add(this, &PlayerActorInputController::CeaseFire);
        focus(true);
    }
}

void PlayerActorInputController::CeaseFire() {
    SetTarget(nullptr);
    if (m_actor && m_actor->Weapon()) m_actor->Weapon()->CancelFireRequest();
}

} // namespace vx::game
