#pragma once

#include "game/flow/match/IMatchPlayer.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

// One player of a match. Each peer creates its own as an entity, so every peer has one for each player. It keeps the
// shared counters equal to the replicated state, makes the player's actor from the profile, and carries the actor's
// buffs across deaths.
class MatchPlayerController : public ReplicatedEventListener<IPlayerState>, public IMatchPlayer {
public:
    static void Describe(TypeBuilder<MatchPlayerController>& type);

    Ref<ActorController> Actor() const override;
    GameObject& CreateActor(InstantiateActorReason reason, float hitPoints, Vec3 position, Quat rotation) override;
    int SlotIndex() const override { return m_slotIndex; }
    bool GameOver() const override { return !IsAttached() || State().gameOver; }
    void SetGameOver(bool gameOver) override { State().gameOver = gameOver; }
    bool ReadyToLevelUp() const override;

private:
    void Attached() override;
    void Detached() override;
    template <class T> void Mirror(ObservableValue<T>& counter, ValueProperty<T>& property);

    InstantiateActorProtocolToken ActorToken(float hitPoints) const;
    void OnKilled(ActorController& actor, DestroyActorReason reason);
    void OnDestroyed(ActorController& actor, DestroyActorReason reason);

    std::string m_layerName = "Player";
    std::string m_navAgentId = "Humanoid";
    int m_slotIndex = 0;
};

} // namespace vx::game
