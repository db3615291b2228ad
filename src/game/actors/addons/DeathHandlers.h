#pragma once

// What an actor leaves behind. These are networked objects, so only the dying actor's owner creates them.

#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"

namespace vx::game {

// Falls apart into two smaller copies of itself, for some generations.
class ActorSplitOnDeath : public Component, public IActorDeath, public IActorAttachable {
public:
    static void Describe(TypeBuilder<ActorSplitOnDeath>& type);

    void OnActorDeath(ActorController& actor) override;
    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override {}
    void SetCurrentSplitLevel(int level) { m_currentSplitLevel = level; }
    // A half for the first generation of copies, a third for the second, and so on.
    Vec3 SplitLocalScale() const { return Vec3(1.0f / (m_defaultSplitLevels - m_currentSplitLevel + 1)); }

private:
    void OnEnable() override { m_currentSplitLevel = m_defaultSplitLevels; }

    int m_defaultSplitLevels = 3;
    int m_currentSplitLevel = 0;
};

class ActorInstantiateOnDeath : public Component, public IActorDeath {
public:
    static void Describe(TypeBuilder<ActorInstantiateOnDeath>& type);

    void OnActorDeath(ActorController& actor) override;

private:
    Ref<GameObject> m_prefab;
};

} // namespace vx::game
