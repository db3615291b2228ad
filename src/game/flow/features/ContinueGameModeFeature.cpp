/*
 * Turns the death of the player's actor into either an offer to continue or the end of that
 * player's game. The kill event comes first: it settles whether a continue is left and spends a
 * life. The destroy event then acts on that answer, opening the dialog or quitting. The dialog's
 * two events lead to a respawn at the place of death, or to game over.
 */
#include "game/flow/features/ContinueGameModeFeature.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/core/blocks/ValueMath.h"
#include "game/core/services/EditorService.h"
#include "game/core/ui/DialogStackService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/modes/GameConfiguration.h"
#include "game/network/ProtocolTokens.h"
#include "game/ui/ScreenContracts.h"

namespace vx::game {

void ContinueGameModeFeature::Describe(TypeBuilder<ContinueGameModeFeature>& type) {
    type.Field("m_dialogPrefab", &ContinueGameModeFeature::m_dialogPrefab);
}

void ContinueGameModeFeature::AttachGameMode(IMatch& match, IGameMode& mode, const IGameConfiguration&,
                                             ZoneController&) {
    m_match = match;
    m_mode = mode;
    m_player = match.Player();
    m_player->ActorKilled.Add(this, &ContinueGameModeFeature::OnActorKilled);
    m_player->ActorDestroyed.Add(this, &ContinueGameModeFeature::OnActorDestroyed);
}

// The dialog goes first, so that a late answer cannot reach Continue or Quit once the player,
// match and mode are cleared.
void ContinueGameModeFeature::DetachGameMode(IMatch&, IGameMode&) {
    ForgetDialog();
    if (m_player) {
        m_player->ActorKilled.RemoveAll(this);
        m_player->ActorDestroyed.RemoveAll(this);
    }
    m_player = nullptr;
    m_match = nullptr;
    m_mode = nullptr;
}

bool ContinueGameModeFeature::CanContinue(const IMatchPlayer& player) {
    return player.Lives != 0 || GetService<EditorService>().EnableInfiniteLives();
}

void ContinueGameModeFeature::OnActorKilled(ActorController&, DestroyActorReason reason) {
    if (reason != DestroyActorReason::Killed) return;
    // This has to be read before the life is spent: with 1 life the answer is yes and the count
    // drops to 0, and only the next death, at 0, ends in Quit.
    m_canContinue = CanContinue(*m_player);
    if (m_player->Lives > 0 && !GetService<EditorService>().EnableInfiniteLives())
        m_player->Lives.SetValue(m_player->Lives - 1);
}

void ContinueGameModeFeature::OnActorDestroyed(ActorController& actor, DestroyActorReason reason) {
    if (reason != DestroyActorReason::Killed) return;
    // The place is copied now because Continue runs later, when this actor is gone.
    m_deathPosition = actor.Object().Position();
    if (m_canContinue) {
        OfferContinue();
    } else {
        Quit();
    }
}

void ContinueGameModeFeature::OfferContinue() {
    m_dialog = GetService<DialogStackService>().Push(*m_dialogPrefab).GetComponent<IGameContinueScreen>();
    // The dialog shows the lives as they were before this death.
    m_dialog->Initialise(m_player->Lives == UNLIMITED_LIVES ? UNLIMITED_LIVES : SaturatingAdd(m_player->Lives, 1));
    m_dialog->Continue.Add(this, &ContinueGameModeFeature::Continue);
    m_dialog->Quit.Add(this, &ContinueGameModeFeature::Quit);
}

// The dialog is pooled, and would answer twice the next time.
void ContinueGameModeFeature::ForgetDialog() {
    if (!m_dialog) return;
    m_dialog->Continue.RemoveAll(this);
    m_dialog->Quit.RemoveAll(this);
    m_dialog = nullptr;
}

void ContinueGameModeFeature::Continue() {
    ForgetDialog();
    m_player->CreateActor(InstantiateActorReason::Respawn, IMatchPlayer::FULL_HIT_POINTS, m_deathPosition, {});
}

// Reached from the dialog or straight from a death without a continue, in which case there is no
// dialog to forget. The player is marked before the match is asked, so that the last one out ends
// it; while others still play, this one spectates.
void ContinueGameModeFeature::Quit() {
    ForgetDialog();
    m_player->SetGameOver(true);
    if (m_match->AllPlayersGameOver()) {
        m_match->EndMatch(ENEMY_TEAM);
    } else {
        m_mode->Spectate();
    }
}

} // namespace vx::game
