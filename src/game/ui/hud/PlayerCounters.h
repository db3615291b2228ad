#pragma once

// The small read-outs of the local player's run.

#include "engine/scene/Component.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class Text;
class TweenAnimation;
} // namespace vx

namespace vx::game {

namespace Messages {
struct ExperienceTweenFinished;
}

// Lets the match HUD hold IPlayerHud parts: it hands the local player to those on and below its object.
class PlayerHudRelay : public Component, public IMatchPlayerHud {
public:
    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer(IMatchPlayer& player) override;
};

// The number of items looted in this run. The tutorial does without it.
class InGameLootHolder : public Component, public IPlayerHud {
public:
    static void Describe(TypeBuilder<InGameLootHolder>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer() override;

private:
    void ShowCount();
    void OnLootPickedUp();

    Ref<Text> m_amountText;
    Ref<GameObject> m_lootImage;
};

// How many more times the player can continue after a death.
class HUDLivesController : public Component, public IPlayerHud {
public:
    static void Describe(TypeBuilder<HUDLivesController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer() override;
    void SetLives(int lives);

private:
    Ref<Text> m_livesText;
    Ref<IMatchPlayer> m_player;
};

// The level that an experience bar has just reached.
class XPLevelText : public Component, public IPlayerHud {
public:
    static void Describe(TypeBuilder<XPLevelText>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer() override;

private:
    void OnLevelReached(const Messages::ExperienceTweenFinished& message);

    Ref<Text> m_textMesh;
    Ref<TweenAnimation> m_punchScaleTween;
};

// The minutes and seconds played since the match began, while the timer setting is on. The pause menu's switch only
// sends a message that nobody hears, and a switch that turns on and shows nothing would tell the player it had worked:
// this small clock is what it turns on.
class GameTimerText : public Component {
public:
    static void Describe(TypeBuilder<GameTimerText>& type);

private:
    void OnEnable() override;
    void Update() override;

    Ref<GameObject> m_holder;
    Ref<Text> m_timeText;
    double m_startTime = 0;
};

} // namespace vx::game
