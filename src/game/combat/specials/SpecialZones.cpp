/*
 * Runs the zones that a team's specials leave in the world. A zone broadcasts a message with a
 * pointer to itself when it is enabled and another when it is disabled, so a listener can keep
 * track of the live ones. The healing zone inherits this, moves with its actor and looks for team
 * members inside its sphere collider.
 */
#include "game/combat/specials/SpecialZones.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/ActorController.h"
#include "game/core/messages/MessageService.h"

namespace vx::game {

void SpecialShieldSpawnController::Describe(TypeBuilder<SpecialShieldSpawnController>& type) {
    type.Field("m_team", &SpecialShieldSpawnController::m_team);
}

// Dereferences the result unchecked, so the object must carry a SphereCollider.
SphereCollider& SpecialShieldSpawnController::Collider() const { return *GetComponent<SphereCollider>(); }

float SpecialShieldSpawnController::Radius() const { return Collider().Radius(); }

void SpecialShieldSpawnController::OnEnable() {
    m_messageService->BroadcastMessage(Messages::ShieldSpecialCreated{.m_controller = this});
}

void SpecialShieldSpawnController::OnDisable() {
    m_messageService->BroadcastMessage(Messages::ShieldSpecialRemoved{.m_controller = this});
}

void SpecialHealSpawnController::Describe(TypeBuilder<SpecialHealSpawnController>& type) {
    type.Base<SpecialShieldSpawnController>().Field("m_rateOfHeal", &SpecialHealSpawnController::m_rateOfHeal);
}

void SpecialHealSpawnController::Attached() {
    // Only the owner runs the pulse; if each peer did, an actor would be healed once per peer
    // every second.
    if (IsOwner()) Every(0, 1, [this] { Pulse(); });
}

// Each peer follows the actor as it sees it, so the zone never trails behind.
void SpecialHealSpawnController::LateUpdate() {
    // When the actor is gone the zone stays at its last pose.
    if (const auto actor = Actor().Get()) Object().SetPose(actor->Object().Position(), actor->Object().Rotation());
}

void SpecialHealSpawnController::Pulse() {
    for (const auto& inside : physics::Overlap(Collider().WorldSolid())) {
        const Ref<ActorController> actor = inside->GetComponent<ActorController>();
        // The overlap can also return colliders without an actor, so the null test has to come
        // before the checks that dereference it.
        if (!actor || actor->TeamIndex() != Team() || !actor->IsAlive()) continue;
        if (actor->Health() < actor->MaxHealth()) actor->Heal(-m_rateOfHeal * (1 + MagicPowerRate()));
    }
}

} // namespace vx::game
