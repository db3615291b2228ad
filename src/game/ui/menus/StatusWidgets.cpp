/*
 * Pushes the status dialog from its button, hides that dialog's player labels whenever it is
 * enabled, and fills the rows of a ranking with a name and an optional call-out.
 */
#include "game/ui/menus/StatusWidgets.h"

#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/flow/match/IMatchPlayer.h"

namespace vx::game {

void StatusButtonController::Describe(TypeBuilder<StatusButtonController>& type) {
    type.Field("m_statusScreen", &StatusButtonController::m_statusScreen)
        .Method("OnPress", &StatusButtonController::OnPress);
}

void StatusScreenController::Describe(TypeBuilder<StatusScreenController>& type) {
    type.Base<DialogController>().Field("m_playerStatusMesh", &StatusScreenController::m_playerStatusMesh);
}

void StatusScreenController::OnEnable() {
    for (const auto& label : m_playerStatusMesh) label->SetActive(false);
}

void PlayerRankingUIController::Describe(TypeBuilder<PlayerRankingUIController>& type) {
    type.Field("m_playerNameText", &PlayerRankingUIController::m_playerNameText)
        .Field("m_calloutText", &PlayerRankingUIController::m_calloutText)
        .Field("m_calloutHolder", &PlayerRankingUIController::m_calloutHolder);
}

void PlayerRankingUIController::Initialise(const IMatchPlayer& player, bool showCallout, std::string message) {
    // A name is shown as written: with markup on, one such as "<b>Sam" would be read as a tag.
    m_playerNameText->SetMarkup(false);
    m_playerNameText->SetText(player.Name);
    m_calloutHolder->SetActive(showCallout);
    // The message is set even when its holder is hidden, so a reused row does not keep an old one.
    m_calloutText->SetText(std::move(message));
}

} // namespace vx::game
