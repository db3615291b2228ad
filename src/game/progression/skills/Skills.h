#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/combat/modifiers/ModifierDataBlob.h"

namespace vx {
class AudioClip;
class Sprite;
} // namespace vx

namespace vx::game {

class PierceComponent;
class RicochetComponent;
class WallBounceComponent;

// clang-format off
enum class SkillID {
    ATTACK_BOOST, BLOOD_THIRST, BOUNCY_WALL, DIAGONAL_ARROW, FRONT_ARROW, HP_BOOST, MULTISHOT, PIERCING_ARROW,
    ATTACK_SPEED, REAR_ARROW, RICOCHET, SIDE_ARROWS, STRONG_HEART, CRITICAL_RATE_UP, CRITICAL_DAMAGE_UP,
    MOVEMENT_SPEED_UP, DODGE_RATE_UP, TANK_UP, SHIELD_UP, LOOT_UP, MAGIC_POWER, MAGIC_RECOVERY, HEAL,
};
// clang-format on

// The rarity class of a draw.
enum class SkillBucket { ALL, COMMON, RARE, EPIC, LEGENDARY };

class Skill {
public:
    static void Describe(TypeBuilder<Skill>& type);

    SkillID m_skillID = SkillID::ATTACK_BOOST;
    int m_numTimesAcquired = 0;
    std::vector<ModifierData> m_modifierData;
    std::vector<float> m_appearanceRateAtLevel;
};

// How a skill is shown, and how often it may be taken.
struct SkillData {
    static void Describe(TypeBuilder<SkillData>& type);

    std::string m_skillName;
    std::string m_skillDescription;
    Ref<Sprite> m_skillSprite;
    Skill m_skill;
    int m_skillLimit = 0;
    Ref<AudioClip> m_skillGainedClip;
};

// A list of skills. One that reels use holds each skill at the index of its id.
class SkillsArrayData : public Asset {
public:
    static void Describe(TypeBuilder<SkillsArrayData>& type);

    const std::vector<SkillData>& Skills() const { return m_skillsData; }
    // Throws when the list is too short.
    const SkillData& At(SkillID id) const { return m_skillsData.at(static_cast<std::size_t>(id)); }
    // That skill, not taken yet.
    Skill NewSkill(SkillID id) const;

private:
    std::vector<SkillData> m_skillsData;
};

class SkillsService : public Service {
public:
    static void Describe(TypeBuilder<SkillsService>& type);

    bool SkillLimitReached(SkillID id, std::span<const Skill> owned) const;

private:
    Ref<SkillsArrayData> m_skillData;
};

class IActorSkills {
public:
    virtual ~IActorSkills() = default;
    virtual void Give(SkillBucket bucket) = 0;
};

// The skills that an actor could be given. Giving one has no effect: buffs are what raise an actor's statistics.
class SkillsController : public Component, public IActorSkills {
public:
    static void Describe(TypeBuilder<SkillsController>& type);

    void Give(SkillBucket) override {}

protected:
    Ref<SkillsArrayData> m_skillsData;
};

// Knows the parts of its weapon that skills act on. Each may be empty.
class WeaponSkillsController : public Component {
public:
    Ref<WallBounceComponent> WallBounce() const;
    Ref<PierceComponent> Pierce() const;
    Ref<RicochetComponent> Ricochet() const;
};

} // namespace vx::game
