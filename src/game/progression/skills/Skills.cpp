/*
 * Holds the skill definitions and answers questions about them. SkillsArrayData looks a skill up
 * by using its id as an index, and both NewSkill and the limit check of SkillsService rest on that
 * lookup.
 */
#include "game/progression/skills/Skills.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "game/combat/projectiles/HitBehaviours.h"

namespace vx::game {

// The keys are written out apart from the member names, and two of them differ, so renaming a
// member leaves its key as it is.
void Skill::Describe(TypeBuilder<Skill>& type) {
    type.Field("m_skillID", &Skill::m_skillID)
        .Field("m_numTimesAcquired", &Skill::m_numTimesAcquired)
        .Field("ModifierData", &Skill::m_modifierData)
        .Field("ApperanceRateAtLevel", &Skill::m_appearanceRateAtLevel);
}

void SkillData::Describe(TypeBuilder<SkillData>& type) {
    type.Field("m_skillName", &SkillData::m_skillName)
        .Field("m_skillDescription", &SkillData::m_skillDescription)
        .Field("m_skillSprite", &SkillData::m_skillSprite)
        .Field("m_skill", &SkillData::m_skill)
        .Field("m_skillLimit", &SkillData::m_skillLimit)
        .Field("m_skillGainedClip", &SkillData::m_skillGainedClip);
}

void SkillsArrayData::Describe(TypeBuilder<SkillsArrayData>& type) {
    type.Field("m_skillsData", &SkillsArrayData::m_skillsData);
}

Skill SkillsArrayData::NewSkill(SkillID id) const {
    Skill skill = At(id).m_skill;
    // The id asked for wins over the one stored in the entry, so a later At with the copy's id
    // finds the same entry again.
    skill.m_skillID = id;
    skill.m_numTimesAcquired = 0;
    return skill;
}

void SkillsService::Describe(TypeBuilder<SkillsService>& type) {
    type.Field("m_skillData", &SkillsService::m_skillData);
}

// A skill that is not among the owned ones is never at its limit, even with a limit of 0. With a
// limit of 3, two takes give false and three give true.
bool SkillsService::SkillLimitReached(SkillID id, std::span<const Skill> owned) const {
    return std::ranges::any_of(owned, [&](const Skill& skill) {
        return skill.m_skillID == id && skill.m_numTimesAcquired >= m_skillData->At(id).m_skillLimit;
    });
}

void SkillsController::Describe(TypeBuilder<SkillsController>& type) {
    type.Field("m_skillsData", &SkillsController::m_skillsData);
}

// Each call looks the component up afresh, so one added to the weapon or removed from it later is
// noticed.
Ref<WallBounceComponent> WeaponSkillsController::WallBounce() const { return GetComponent<WallBounceComponent>(); }
Ref<PierceComponent> WeaponSkillsController::Pierce() const { return GetComponent<PierceComponent>(); }
Ref<RicochetComponent> WeaponSkillsController::Ricochet() const { return GetComponent<RicochetComponent>(); }

} // namespace vx::game
