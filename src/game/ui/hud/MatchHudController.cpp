/*
 * Registers the two coin targets as fields of the HUD's root and stores the match for as long as
 * it is attached.
 */
#include "game/ui/hud/MatchHudController.h"

#include "engine/base/Describe.h"
#include "game/flow/match/IMatch.h"

namespace vx::game {

void MatchHudController::Describe(TypeBuilder<MatchHudController>& type) {
    type.Field("m_coinsTransform", &MatchHudController::m_coinsTransform)
        .Field("m_adventureCoinsTransform", &MatchHudController::m_adventureCoinsTransform);
}

void MatchHudController::AttachMatch(IMatch& match) { m_match = match; }

} // namespace vx::game
