/*
 * Hands out energy and coins by passing a change to AdjustResource, the call PLAY also uses, with
 * a minus sign, to take its price. Describe exposes the handlers by name so that buttons can be
 * wired to them. The energy handlers add a sound, and the full refill then closes the dialog.
 */
#include "game/ui/frontend/Offers.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {

void AdvertsForEnergyPopup::Describe(TypeBuilder<AdvertsForEnergyPopup>& type) {
    type.Base<DialogController>()
        .Field("m_confirmButtonClip", &AdvertsForEnergyPopup::m_confirmButtonClip)
        .Method("RefreshEnergyButton", &AdvertsForEnergyPopup::RefreshEnergyButton)
        .Method("PayGemsButton", &AdvertsForEnergyPopup::PayGemsButton);
}

void AdvertsForEnergyPopup::RefreshEnergyButton() {
    // Reported before the energy is added, so the event carries the amount the player had run down
    // to.
    AnalyticsService::RefillEnergyEvent(Profile().m_energy);
    AdjustResource(ResourceType::Energy, PlayerProfileData::ENERGY_COST);
    PlaySound(m_confirmButtonClip);
}

void AdvertsForEnergyPopup::PayGemsButton() {
    AdjustResource(ResourceType::Energy, PlayerProfileData::MAX_ENERGY);
    PlaySound(m_confirmButtonClip);
    GetService<DialogStackService>().Pop();
}

void ShopScreenController::Describe(TypeBuilder<ShopScreenController>& type) {
    type.Method("AddCoins", &ShopScreenController::AddCoins);
}

void ShopScreenController::AddCoins(int coinAmount) { AdjustResource(ResourceType::Coins, coinAmount); }

} // namespace vx::game
