/*
 * Declares the component that holds an enemy's skill lists; it can sit on an object that is
 * attached to an actor.
 */
#pragma once

#include "game/actors/ActorInterfaces.h"
#include "game/progression/skills/Skills.h"

namespace vx::game {

// The skills that an enemy could draw, by rarity.
class AiSkillsController : public SkillsController, public IActorAttachable {
public:
    static void Describe(TypeBuilder<AiSkillsController>& type);

    // The lists do not depend on the actor, so both calls demanded by the interface do nothing.
    void AttachToActor(ActorController&) override {}
    void DetachFromActor() override {}

    Ref<SkillsArrayData> GetSkillData(SkillBucket bucket) const;
    SkillID GetRandomSkillFromArrayData() const;

private:
    Ref<SkillsArrayData> m_allSkillsData, m_commonSkillsData, m_rareSkillsData;
};

} // namespace vx::game
