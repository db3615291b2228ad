#pragma once

#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"
#include "game/combat/buffs/IBuff.h"

namespace vx::game {

class ModifierDataController;

// An actor's levelled bundles of modifiers: its own, and those of the weapon that it carries. The merchant raises them
// on the actor's owner, which tells the other peers.
class BuffController : public Component, public IActorAttachable, public IBuff {
public:
    static void Describe(TypeBuilder<BuffController>& type);

    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override;

    const BuffMap& AvailableBuffs() const override { return m_dictionary; }
    bool IsBuffAvailable(std::string_view key) const override { return m_dictionary.contains(key); }
    int GetBuffCount(std::string_view key) const override { return Blob(key).Level() + 1; }
    int GetMaxLevel(std::string_view key) const override { return Blob(key).MaxLevel(); }
    std::vector<StringFloatKeyValueData> GetValues(std::string_view key) const override;
    std::vector<StringFloatKeyValueData> GetNextValues(std::string_view key) override;
    void Give(const std::string& key, const std::string& broadcastName) override;

    // For levels from a peer or a saved run: an unknown key is skipped, and the level is clamped.
    void SetBuffLevel(std::string_view key, int level);

    // The names of the buffs given since they were last announced.
    const std::vector<std::string>& SelectedBuffs() const { return m_selectedBuffs; }
    void ClearSelectedBuffs() { m_selectedBuffs.clear(); }

private:
    ModifierDataBlob& Blob(std::string_view key) const;
    std::span<ModifierDataBlob> OwnBlobs() const;
    void Cache(ModifierDataBlob& blob);
    void ApplySideEffect(std::string_view key);
    void OnAttachmentAdded(GameObject& attachment);
    void OnAttachmentRemoved(GameObject& attachment);

    Ref<ModifierDataController> m_modifierData;

    Ref<ActorController> m_actor;
    std::vector<std::string> m_selectedBuffs;
    BuffMap m_dictionary;
};

} // namespace vx::game
