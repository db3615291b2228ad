/*
 * Picks the player's character template by the body type saved in the profile.
 */
#include "game/progression/inventory/CharacterService.h"

#include "engine/base/Collections.h"
#include "engine/scene/GameObject.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"

namespace vx::game {

void CharacterService::Describe(TypeBuilder<CharacterService>& type) {
    type.Field("m_prefabs", &CharacterService::m_prefabs);
}

// BodyTypeIndex is told how many templates there are; an index outside the list, or an empty list,
// makes at() throw.
GameObject& CharacterService::PlayerPrefab() const {
    return *m_prefabs.at(GetService<PlayerProfileService>().Load<PlayerProfileData>().BodyTypeIndex(Count(m_prefabs)));
}

} // namespace vx::game
