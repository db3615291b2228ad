#pragma once

#include "engine/base/Describe.h"
#include "engine/scene/Component.h"

namespace vx::game {

// An authored identifier, for an actor that no spawner names.
class UUID : public Component {
public:
    static void Describe(TypeBuilder<UUID>& type) { type.Field("m_UUID", &UUID::m_UUID); }

    std::string m_UUID;
};

} // namespace vx::game
