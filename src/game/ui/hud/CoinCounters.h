/*
 * Declares a counter whose behaviour is shared and whose purse, cue and motion settings come from
 * a Style fixed at construction; the two subclasses add nothing but their constructors.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/core/blocks/ObservableValue.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class Text;
}

namespace vx::game {

namespace Messages {
struct UITransitionMessage;
}

// Shows one of the local player's purses, and counts smoothly to each new amount. It is hidden until its cue.
class CoinCounter : public Component, public IMatchPlayerHud {
public:
    static void Describe(TypeBuilder<CoinCounter>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer(IMatchPlayer& player) override;

protected:
    struct Style {
        // A pointer to member, so one style serves whichever player is attached: player.*purse
        // yields that player's own value.
        ObservableValue<int> IMatchPlayer::*purse;
        std::string_view cue;
        float revealDelay;
        float iconSwell;
    };

    explicit CoinCounter(Style style) : m_style(style) {}

private:
    void OnTransition(const Messages::UITransitionMessage& message);
    void OnChanged(int amount, int previous);
    void Show(int amount);

    const Style m_style;
    Ref<GameObject> m_holder, m_coinsImage;
    Ref<Text> m_coinsText;
    // The number on the label now, which during a count lies between two amounts of the purse.
    int m_displayValue = 0;
};

class InGameCoinsHolder : public CoinCounter {
public:
    InGameCoinsHolder();
};

class InGameAdventureCoinsController : public CoinCounter {
public:
    InGameAdventureCoinsController();
};

} // namespace vx::game
