#pragma once

// The places where content keeps its bundles of modifiers.

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"
#include "game/actors/addons/ActorSlotController.h"
#include "game/combat/modifiers/ModifierDataBlob.h"

namespace vx::game {

// The buffs of an actor or of a weapon.
class ModifierDataController : public Component {
public:
    static void Describe(TypeBuilder<ModifierDataController>& type);

    std::span<ModifierDataBlob> Data() { return m_data; }

private:
    std::vector<ModifierDataBlob> m_data;
};

class ModifierDataBlobArray : public Asset {
public:
    static void Describe(TypeBuilder<ModifierDataBlobArray>& type);

    std::span<const ModifierDataBlob> Data() const { return m_data; }

private:
    std::vector<ModifierDataBlob> m_data;
};

// One bundle that counts for as long as its object, such as an item or a status effect, is attached to an actor.
class FloatModifierController : public Component, public IModifierProvider {
public:
    static void Describe(TypeBuilder<FloatModifierController>& type);

    ModifierDataBlob& Data() { return m_data; }
    std::span<const StringFloatKeyValueData> ModifierBaseValues() const override { return m_data.ModifierBaseValues(); }
    std::span<const SharedModifier> FloatModifiers() const override { return m_data.FloatModifiers(); }

private:
    ModifierDataBlob m_data;
};

class SlotFloatModifierController : public FloatModifierController, public IActorSlotItem {
public:
    static void Describe(TypeBuilder<SlotFloatModifierController>& type);

    const std::string& Key() const override { return m_key; }

private:
    std::string m_key;
};

// Keeps its actor's maximum hit points in step with the level of its bundle.
class ActorMaxHpSlotFloatModifier : public SlotFloatModifierController, public IActorAttachable {
public:
    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override { m_actor = nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelChanged();

    Ref<ActorController> m_actor;
};

} // namespace vx::game
