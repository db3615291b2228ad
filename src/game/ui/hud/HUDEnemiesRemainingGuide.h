#pragma once

#include "engine/content/Asset.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class AudioClip;
class Text;
} // namespace vx

namespace vx::game {

class ActorController;
class GameService;
class ZoneController;
enum class DestroyActorReason;
namespace Messages {
struct UITransitionMessage;
}

// A banner that tells how many enemies are left and, if it has the labels for it, in which zone.
class EnemiesRemainingDynamicMessageEntry : public DynamicMessageEntry {
public:
    static void Describe(TypeBuilder<EnemiesRemainingDynamicMessageEntry>& type);

    void Fill(int enemies, int zoneID);

private:
    Ref<Text> m_enemiesRemainingText, m_zoneText, m_zoneNumberText;
};

// The announcer of a match. It plays the opening banner, reveals the HUD after it, and calls out every zone's enemies,
// their dwindling number and the zone's end.
class HUDEnemiesRemainingGuide : public Component, public IMatchPlayerHud, public IZoneHud {
public:
    static void Describe(TypeBuilder<HUDEnemiesRemainingGuide>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer(IMatchPlayer& player) override;
    void AttachZone(ZoneGameModeFeature& feature) override;
    void DetachZone(ZoneGameModeFeature& feature) override;

private:
    void WatchHitPoints(ActorController& actor);
    void OnHitPointsChanged(float current, float previous, float maximum);
    void OnStartGameTransitionFinished();
    void OnTransition(const Messages::UITransitionMessage& message);
    void OnActiveZoneChanged(ZoneController& zone);
    void OnZoneActivated();
    void OnZoneCompleted(ZoneController& zone);
    void OnActorKilled(IMatch* match, ActorController& actor, DestroyActorReason reason);
    Routine AnnounceEnemies();
    void ShowEnemyCount(DynamicMessageType type, DynamicMessageController::Callback finished = {}) const;

    ServiceRef<GameService> m_gameService;
    Ref<AudioClip> m_levelClearedAudioClip;

    Ref<ZoneController> m_zoneController;
    RoutineHandle m_announcement;
    bool m_perfectStage = true;
};

} // namespace vx::game
