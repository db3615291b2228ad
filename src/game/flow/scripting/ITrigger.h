#pragma once

#include "engine/scene/EventList.h"

namespace vx::game {

// Something that fires a list of calls which designers wire in content.
class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual EventList<>& TriggerEvent() = 0;
    virtual void Trigger() = 0;
};

} // namespace vx::game
