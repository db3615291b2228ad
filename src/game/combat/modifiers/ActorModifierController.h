#pragma once

#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"
#include "game/combat/modifiers/IActorDataModifier.h"
#include "game/combat/modifiers/ModifierController.h"

namespace vx::game {

class IWeapon;

// The statistics of one actor. It takes in the modifiers of whatever is attached to the actor, and is emptied at each
// detach. The actor adds it to its own object.
class ActorModifierController : public Component, public IActorDataModifier, public IActorAttachable {
public:
    game::ModifierController& ModifierController() { return m_modifierController; }

    float GetValue(std::string_view key) const override;
    float GetValue(std::string_view key, float baseValue) const override;
    void AddModiferData(const IModifierProvider& provider) override;
    void RemoveModiferData(const IModifierProvider& provider) override;

    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override;

private:
    float BaseValue(std::string_view key) const;
    void OnAttachmentAdded(GameObject& attachment);
    void OnAttachmentRemoved(GameObject& attachment);

    game::ModifierController m_modifierController;
    Ref<ActorController> m_actor;
    Ref<IWeapon> m_weapon; // of the latest attachment that is one
};

} // namespace vx::game
