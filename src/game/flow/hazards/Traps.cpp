/*
 * Spikes move for two reasons here, and both end in SetRaised. An actor inside a trigger volume
 * raises a trap for a limited time, while a pressed floor switch broadcasts its id and a pit with
 * the same id flips the traps below it. Switch and pit share nothing but that id, and a pit hears
 * presses only between OnEnable and OnDisable.
 */
#include "game/flow/hazards/Traps.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/core/messages/MessageService.h"

namespace vx::game {

void TrapTriggerController::OnTriggerStay(Collider& other) {
    if (m_trigger && other.GetComponent<ActorController>()) m_trigger->Trigger();
}

void SpikeTrapController::Describe(TypeBuilder<SpikeTrapController>& type) {
    type.Field("m_animator", &SpikeTrapController::m_animator)
        .Field("m_isActive", &SpikeTrapController::m_isActive)
        .Field("m_deactivateDelay", &SpikeTrapController::m_deactivateDelay)
        .Method("SwitchStatus", &SpikeTrapController::SwitchStatus)
        .Method("Trigger", &SpikeTrapController::Trigger)
        .Method("Deactivate", &SpikeTrapController::Deactivate);
}

void SpikeTrapController::Trigger() {
    SetRaised(true);
    // The timer must start after SetRaised, which stops any countdown in progress. Repeated calls
    // while an actor stays in the volume therefore restart the delay, and the spikes drop one full
    // delay after the last call.
    m_lowering = After(m_deactivateDelay, [this] { Deactivate(); });
}

void SpikeTrapController::SetRaised(bool raised) {
    // Any change of state cancels a pending lowering, so the countdown of an earlier Trigger
    // cannot lower spikes that SwitchStatus has lowered and raised again since.
    m_lowering.Stop();
    m_isActive = raised;
    m_animator->SetBool("Active", raised);
}

void SpikePitController::Describe(TypeBuilder<SpikePitController>& type) {
    type.Field("m_switchID", &SpikePitController::m_switchID);
}

void SpikePitController::OnEnable() {
    GetService<MessageService>().RegisterListener(this, &SpikePitController::OnSwitchActivatedMessage);
}

void SpikePitController::OnSwitchActivatedMessage(const Messages::FloorSwitchActivated& message) {
    if (message.switchID != m_switchID) return;
    for (const auto& trap : GetComponentsInChildren<SpikeTrapController>()) trap->SwitchStatus();
}

void SpikePitController::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void FloorSwitchController::Describe(TypeBuilder<FloorSwitchController>& type) {
    type.Field("m_switchID", &FloorSwitchController::m_switchID).Method("Press", &FloorSwitchController::Press);
}

void FloorSwitchController::Press() {
    GetService<MessageService>().BroadcastMessage(Messages::FloorSwitchActivated{.switchID = m_switchID});
}

} // namespace vx::game
