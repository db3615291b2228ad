#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class Image;
class ShineEffect;
class Text;
} // namespace vx

namespace vx::game {

class UserInterfaceService;
class ZoneGameModeFeature;

// The HUD bar that counts kills and fills with the player's experience until the merchant is due. It slides in with
// the rest of the HUD, or at the first kill, but not in the tutorial, where he never comes. The rest of the HUD
// reveals itself while the zones are attached, and so does the bar.
class ShopKillBar : public Component, public IMatchPlayerHud, public IZoneHud, public IActorHud {
public:
    static void Describe(TypeBuilder<ShopKillBar>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer(IMatchPlayer& player) override;
    void AttachZone(ZoneGameModeFeature& zone) override;
    void DetachZone(ZoneGameModeFeature& zone) override;
    // The bar goes with an actor that leaves the teams, and comes back with it.
    void AttachActorHud(ActorController& actor) override;
    void DetachActorHud() override;

private:
    void OnTeamChanged(ActorController& actor, int previousTeam, int currentTeam);
    void IncreaseXP(int newXP);
    void IncreaseStreak(int streak);
    void SlideIn();
    void Reset();
    void StopFilling();
    void ShowReady();
    float ShareOf(int xp) const;

    ServiceRef<UserInterfaceService> m_userInterfaceService;
    Ref<GameObject> m_healthBarFrame;
    Ref<Image> m_currentKillsImage;
    Ref<Text> m_killsText;
    Ref<Text> m_streakNumberText;
    Ref<ShineEffect> m_shiny;
    float m_smallFontSize = 32;
    float m_regularFontSize = 50;
    Ref<IMatchPlayer> m_player;
    Ref<ZoneGameModeFeature> m_zone;
    Ref<ActorController> m_actor;
};

} // namespace vx::game
