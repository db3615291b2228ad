#pragma once

#include "game/core/profile/ResourceType.h"
#include "game/core/values/ValueService.h"

namespace vx {
class Sprite;
}

namespace vx::game {

// Amounts and icons by resource. The player's own coins, energy and gems are in PlayerProfileData, not here.
class ResourcesService : public ValueService<ResourceType, int> {
public:
    static void Describe(TypeBuilder<ResourcesService>& type);

    Ref<Sprite> GetIcon(ResourceType type) const { return m_resourceIcons.at(static_cast<std::size_t>(type)); }

private:
    std::vector<Ref<Sprite>> m_resourceIcons;
};

} // namespace vx::game
