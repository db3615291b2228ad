#pragma once

// Where energy is handed out, and coins will be offered.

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

// The screen of the shop tab. Its offers are shown as coming soon: coins are earned in runs, and talents priced so.
class ShopScreenController : public ScreenController {
public:
    static void Describe(TypeBuilder<ShopScreenController>& type);

    void OfferPressed();

private:
    Ref<AudioClip> m_refuseClip;
};

} // namespace vx::game
