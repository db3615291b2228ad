#pragma once

#include "engine/base/Multicast.h"

#include <string>

namespace vx {
class Sprite;
}

namespace vx::game {

// A player's limited-use power, brought by the weapon and started from the special button.
class ISpecialMove {
public:
    virtual ~ISpecialMove() = default;

    virtual const std::string& Name() const = 0;
    virtual const std::string& AnimationName() const = 0;
    virtual Ref<Sprite> SpecialSprite() const = 0;
    virtual Ref<Sprite> QuantitySprite() const = 0;

    // The countdown, and the share of it that is left.
    virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
    virtual float NormalizedValue() const = 0;
    // How long the current use goes on.
    virtual float TimeRemaining() const = 0;
    virtual void SetTimeRemaining(float seconds) = 0;

    virtual int NumUses() const = 0;
    virtual void SetNumUses(int uses) = 0;
    // Up to the cap. The caller raises NumUsesChanged.
    virtual void IncrementNumUses() = 0;

    virtual bool IsInUse() const = 0;
    virtual bool CanUse() const = 0;
    virtual bool IsContinuousEffect() const = 0;
    // False while it is in use, or when no use is left.
    virtual bool UseSpecial() = 0;
    virtual void StopSpecial() = 0;

    Multicast<int> NumUsesChanged;
};

} // namespace vx::game
