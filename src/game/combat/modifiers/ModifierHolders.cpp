/*
 * Describes the components that hold modifier data, and has one of them refresh its actor's
 * maximum health when its bundle changes level.
 */
#include "game/combat/modifiers/ModifierHolders.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"

namespace vx::game {

void ModifierDataController::Describe(TypeBuilder<ModifierDataController>& type) {
    type.Field("m_data", &ModifierDataController::m_data);
}

void ModifierDataBlobArray::Describe(TypeBuilder<ModifierDataBlobArray>& type) {
    type.Field("m_data", &ModifierDataBlobArray::m_data);
}

void FloatModifierController::Describe(TypeBuilder<FloatModifierController>& type) {
    type.Field("m_data", &FloatModifierController::m_data);
}

void SlotFloatModifierController::Describe(TypeBuilder<SlotFloatModifierController>& type) {
    // Adds the base class's description, so m_data is kept alongside the slot key.
    type.Base<FloatModifierController>().Field("m_key", &SlotFloatModifierController::m_key);
}

void ActorMaxHpSlotFloatModifier::AttachToActor(ActorController& actor) { m_actor = actor; }

// Listens only while enabled; OnDisable takes the subscription back.
void ActorMaxHpSlotFloatModifier::OnEnable() {
    Data().LevelChanged.Add(this, &ActorMaxHpSlotFloatModifier::OnLevelChanged);
}

void ActorMaxHpSlotFloatModifier::OnDisable() { Data().LevelChanged.RemoveAll(this); }

void ActorMaxHpSlotFloatModifier::OnLevelChanged() {
    // The bundle has updated its modifiers before it calls this, so MaxHP already counts the new
    // level. Peers that do not own the actor leave its health alone.
    if (m_actor && m_actor->IsOwner()) m_actor->SetMaxHealth(m_actor->ActorDataModifier().MaxHP());
}

} // namespace vx::game
