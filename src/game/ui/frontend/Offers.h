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

// The screen of the shop tab.
class ShopScreenController : public ScreenController {
public:
    static void Describe(TypeBuilder<ShopScreenController>& type);

    void AddCoins(int coinAmount);

private:
    Ref<AudioClip> m_purchaseClip;
};

} // namespace vx::game
