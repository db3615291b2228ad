#pragma once

#include "game/progression/MatchDialog.h"

namespace vx::game {

class BuffOffer;
class BuffShopArrayData;
struct BuffShopData;
class InGameAdventureCoinsController;

// The dialog of the merchant who drops into the dungeon. Each visit draws two weapon buffs, a character buff and an
// item; a card that nothing could be drawn for stays hidden.
class MerchantShopLiteScreenController : public MatchDialog {
public:
    static void Describe(TypeBuilder<MerchantShopLiteScreenController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer() override;
    // Flies out from that place in the world.
    void Show(Vec3 worldPosition);

private:
    void InitialiseChoices();
    Routine Open(Vec3 start);
    Routine ShowTitle();
    Routine ShowBullets();
    void ShowChoices();

    std::vector<Ref<GameObject>> m_bulletImages;
    Ref<InGameAdventureCoinsController> m_adventureCoinsHolder;
    Ref<BuffShopArrayData> m_buffShopArrayData;
    std::vector<Ref<BuffOffer>> m_choiceButtons;

    std::vector<const BuffShopData*> m_choices; // by card; into the catalogue, which outlives every dialog
};

} // namespace vx::game
