#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "game/flow/modes/IGameMode.h"

namespace vx {
class GameObject;
}

namespace vx::game {

class ActorController;
class IGameContinueScreen;
class IMatchPlayer;
enum class DestroyActorReason;

// Spends a life when the player dies and asks whether to go on. One life is one continue.
class ContinueGameModeFeature : public Asset, public IGameModeFeature {
public:
    static void Describe(TypeBuilder<ContinueGameModeFeature>& type);

    void AttachGameMode(IMatch& match, IGameMode& mode, const IGameConfiguration& config,
                        ZoneController& spawnZone) override;
    void DetachGameMode(IMatch& match, IGameMode& mode) override;
    // Whether a death of the player's actor now would still leave a continue.
    static bool CanContinue(const IMatchPlayer& player);

private:
    void OnActorKilled(ActorController& actor, DestroyActorReason reason);
    void OnActorDestroyed(ActorController& actor, DestroyActorReason reason);
    void OfferContinue();
    void ForgetDialog();
    void Continue();
    void Quit();

    Ref<GameObject> m_dialogPrefab;

    Ref<IMatch> m_match;
    Ref<IGameMode> m_mode;
    Ref<IMatchPlayer> m_player;
    Ref<IGameContinueScreen> m_dialog;
    Vec3 m_deathPosition;
    bool m_canContinue = false;
};

} // namespace vx::game
