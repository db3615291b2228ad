#pragma once

#include "engine/base/Type.h"

namespace vx::game {

// A record of the profile store. Its file holds the fields that its Describe declares, in that order.
class IPlayerProfileData : public Tracked {
public:
    // Called after reading a file, to bring whatever it held back into range.
    virtual void Repair() {}
};

} // namespace vx::game
