#pragma once

// Where energy and coins are handed out.

#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/ScreenService.h"

namespace vx::game {

// Comes up when the player lacks the energy for a run.
class AdvertsForEnergyPopup : public DialogController {
public:
    static void Describe(TypeBuilder<AdvertsForEnergyPopup>& type);

    // Gives the energy for one run, and stays open.
    void RefreshEnergyButton();
    // Fills the energy up, and closes.
    void PayGemsButton();

private:
    Ref<AudioClip> m_confirmButtonClip;
};

// The screen of the shop tab. Each offer's button is wired to AddCoins with its own amount.
class ShopScreenController : public ScreenController {
public:
    static void Describe(TypeBuilder<ShopScreenController>& type);

    // Saves and tells the counters only when the coins would not go below zero; otherwise nothing changes.
    void AddCoins(int coinAmount);
};

} // namespace vx::game
