/*
 * Describes the icon list on top of the ValueService fields; GetIcon indexes it by resource
 * number.
 */
#include "game/core/values/ResourcesService.h"

#include "engine/render/Sprite.h"

namespace vx::game {

void ResourcesService::Describe(TypeBuilder<ResourcesService>& type) {
    type.Base<ValueService>().Field("m_resourceIcons", &ResourcesService::m_resourceIcons);
}

} // namespace vx::game
