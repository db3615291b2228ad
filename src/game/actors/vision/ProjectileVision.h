#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

class ActorController;

// On a projectile's template: takes the place of the shooter's own vision when its weapon asks what it can hit.
class IProjectileVision {
public:
    virtual ~IProjectileVision() = default;
    virtual bool CanSeeActor(const ActorController& fromActor, const ActorController& toActor) const = 0;
};

// A lobbed shot clears walls, so only the distance counts.
class ParabolicProjectileVision : public Component, public IProjectileVision {
public:
    static void Describe(TypeBuilder<ParabolicProjectileVision>& type);

    bool CanSeeActor(const ActorController& fromActor, const ActorController& toActor) const override;

private:
    float m_minimumRange = 0.25f;
    float m_maximumRange = 5;
};

} // namespace vx::game
