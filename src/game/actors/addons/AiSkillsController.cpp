/*
 * Offers an enemy's skill lists by rarity bucket and draws a random skill. The three lists are
 * authored fields, while the draw uses m_skillsData, which this class inherits, so choosing a
 * bucket does not affect it.
 */
#include "game/actors/addons/AiSkillsController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Random.h"

namespace vx::game {

void AiSkillsController::Describe(TypeBuilder<AiSkillsController>& type) {
    type.Base<SkillsController>()
        .Field("m_allSkillsData", &AiSkillsController::m_allSkillsData)
        .Field("m_commonSkillsData", &AiSkillsController::m_commonSkillsData)
        .Field("m_rareSkillsData", &AiSkillsController::m_rareSkillsData);
}

Ref<SkillsArrayData> AiSkillsController::GetSkillData(SkillBucket bucket) const {
    switch (bucket) {
    case SkillBucket::COMMON: return m_commonSkillsData;
    case SkillBucket::RARE: return m_rareSkillsData;
    // Any bucket other than COMMON and RARE gets the full list.
    default: return m_allSkillsData;
    }
}

SkillID AiSkillsController::GetRandomSkillFromArrayData() const {
    return Random::Pick(m_skillsData->Skills()).m_skill.m_skillID;
}

} // namespace vx::game
