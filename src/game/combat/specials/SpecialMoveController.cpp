/*
 * Keeps the count of uses and the countdown that special moves share. UseSpecial is the gate: it
 * refuses or pays for a use, and then hands over to the derived OnUseSpecial. Attaching refills
 * the uses and clears the countdown, so nothing carries over from an earlier actor. The shield
 * variant leaves its state and timing to its shield component.
 */
#include "game/combat/specials/SpecialMoveController.h"

#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/combat/damage/ActorShieldController.h"
#include "game/core/services/EditorService.h"

namespace vx::game {

void SpecialMoveController::Describe(TypeBuilder<SpecialMoveController>& type) {
    type.Field("m_cooldownRecharge", &SpecialMoveController::m_cooldownRecharge)
        .Field("m_waitTime", &SpecialMoveController::m_waitTime)
        .Field("m_sprite", &SpecialMoveController::m_sprite)
        .Field("_quantitySprite", &SpecialMoveController::m_quantitySprite)
        .Field("m_animationName", &SpecialMoveController::m_animationName)
        .Field("m_isContinuous", &SpecialMoveController::m_isContinuous)
        .Field("m_startingUses", &SpecialMoveController::m_startingUses);
}

void SpecialMoveController::AttachToActor(ActorController& actor) {
    m_actor = actor;
    m_numUses = m_startingUses;
    m_time = 0;
    SetEnabled(true);
}

void SpecialMoveController::DetachFromActor() {
    SetEnabled(false);
    m_actor = nullptr;
    NumUsesChanged.Clear();
}

bool SpecialMoveController::UseSpecial() {
    if (IsInUse()) return false;
    if (!m_editorService->EnableInfiniteSpecials()) {
        if (m_numUses <= 0) return false;
        // Listeners get the count after this use, so 2 becomes 1, and they hear of it before the
        // move starts. With infinite specials the count stays and nothing is raised.
        NumUsesChanged(--m_numUses);
    }
    OnUseSpecial();
    return true;
}

void SpecialMoveController::Update() {
    // Without m_cooldownRecharge the countdown pauses during use. The last step may pass zero:
    // 0.01 s less a frame of 0.016 s leaves -0.006, and there it stops.
    if (m_time > 0 && (m_cooldownRecharge || !IsInUse())) m_time -= vx::Time::Delta();
}

void SpecialShieldController::Describe(TypeBuilder<SpecialShieldController>& type) {
    type.Base<SpecialMoveController>().Field("m_shield", &SpecialShieldController::m_shield);
}

bool SpecialShieldController::IsInUse() const { return m_shield->Enabled(); }

float SpecialShieldController::TimeRemaining() const { return m_shield->TimeRemaining(); }

void SpecialShieldController::SetTimeRemaining(float seconds) { m_shield->SetTimeRemaining(seconds); }

void SpecialShieldController::AttachToActor(ActorController& actor) {
    SpecialMoveController::AttachToActor(actor);
    m_shield->Attach(actor);
}

void SpecialShieldController::DetachFromActor() {
    // Undoes attaching in reverse, so the shield lets go while the base still has its actor.
    m_shield->Detach();
    SpecialMoveController::DetachFromActor();
}

void SpecialShieldController::OnUseSpecial() { m_shield->Trigger(); }

} // namespace vx::game
