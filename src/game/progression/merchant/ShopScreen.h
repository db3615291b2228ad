#pragma once

#include "game/progression/MatchDialog.h"

namespace vx {
class Text;
}

namespace vx::game {

// How the full merchant and the adventure shop open: out of the player, then the description, then the wares.
class ShopScreen : public MatchDialog {
public:
    static void Describe(TypeBuilder<ShopScreen>& type);

protected:
    Routine OpenFrame();
    Routine RevealWares();

    Ref<GameObject> m_skillsHolder;

private:
    Ref<Text> m_totalAdventureCoinsOwnedText;
    Ref<GameObject> m_adventureDescriptionHolder;
};

} // namespace vx::game
