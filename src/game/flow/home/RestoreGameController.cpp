#include "game/flow/home/RestoreGameController.h"

#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/ui/lobby/ConnectionScreenController.h"

namespace vx::game {
namespace {

constexpr float GROW_SECONDS = 0.25f;

} // namespace

void RestoreGameController::Describe(TypeBuilder<RestoreGameController>& type) {
    type.Base<DialogController>()
        .Field("m_connectionScreenPrefab", &RestoreGameController::m_connectionScreenPrefab)
        .Field("m_backgroundHolder", &RestoreGameController::m_backgroundHolder)
        .Field("m_previousRunText", &RestoreGameController::m_previousRunText)
        .Method("RestoreButton", &RestoreGameController::RestoreButton)
        .Method("CancelButton", &RestoreGameController::CancelButton);
}

void RestoreGameController::OnEnable() {
    const auto& run = GetService<PlayerProfileService>().Load<MatchProfileData>();
    m_definition = GetService<GameService>().DefinitionWithKey(run.gameDefinitionKey);
    // A zone reached that the dungeon does not have, as a damaged or edited file can hold, is reached afresh from the
    // first zone as the run is resumed (SaveGameModeFeature), and the dialog tells what will happen.
    const int zoneReached = m_definition->HasZone(run.enemyZoneID) ? run.enemyZoneID : 0;
    m_previousRunText->SetText(fmt::format(
        "{}\nZone reached: {}\nCoins: {}\nAdventureCoins: {}\nXP: {}\nLoot Collected: {}", m_definition->Name(),
        zoneReached, run.coins, run.adventureCoins, run.XP, run.playerMatchProfileData.m_lootItems.size()));
    m_backgroundHolder->SetLocalScale(Vec3(0));
    tween::Scale(*m_backgroundHolder, Vec3(1), GROW_SECONDS);
}

void RestoreGameController::RestoreButton() {
    ConnectionScreenController::Open(*m_connectionScreenPrefab, *m_definition);
}

void RestoreGameController::CancelButton() {
    GetService<PlayerProfileService>().Delete<MatchProfileData>();
    GetService<DialogStackService>().Pop();
}

} // namespace vx::game
