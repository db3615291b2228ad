/*
 * Dresses an actor in the objects of an item. ActorAttachController remembers the actor and lets
 * the ActorAttachmentController on its own object do the work, which clears the slot and then adds
 * one attachment per data entry. Detach clears the same slot through the remembered actor.
 */
#include "game/actors/addons/ActorAttachmentController.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/progression/inventory/InventoryService.h"

namespace vx::game {

void AttachmentData::Describe(TypeBuilder<AttachmentData>& type) {
    type.Field("m_attachmentPointName", &AttachmentData::m_attachmentPointName)
        .Field("m_prefab", &AttachmentData::m_prefab);
}

void ActorAttachmentController::Describe(TypeBuilder<ActorAttachmentController>& type) {
    type.Field("m_attachmentData", &ActorAttachmentController::m_attachmentData);
}

void ActorAttachmentController::Attach(EquipmentSlots slot, ActorController& actor) const {
    // Clearing once, ahead of the loop, lets several entries share the slot; inside the loop it
    // would remove the pieces just added. An item with no entries leaves the slot empty.
    actor.RemoveAttachments(slot);
    for (const AttachmentData& data : m_attachmentData) {
        actor.AddAttachment(slot, data.m_attachmentPointName, *data.m_prefab);
    }
}

void ActorAttachController::Describe(TypeBuilder<ActorAttachController>& type) {
    type.Field("m_slot", &ActorAttachController::m_slot);
}

void ActorAttachController::Attach(ActorController& actor) {
    m_actor = actor;
    GetComponent<ActorAttachmentController>()->Attach(m_slot, actor);
}

void ActorAttachController::Detach() {
    // The exchange forgets the actor as it reads it, so a second Detach, or one without an Attach,
    // does nothing.
    if (const auto actor = std::exchange(m_actor, nullptr)) actor->RemoveAttachments(m_slot);
}

void ActorAttachmentPointController::Describe(TypeBuilder<ActorAttachmentPointController>& type) {
    type.Field("m_slot", &ActorAttachmentPointController::m_slot);
}

} // namespace vx::game
