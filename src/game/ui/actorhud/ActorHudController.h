#pragma once

// The display that follows an actor on screen, and its smaller parts. It is pooled, so each part starts afresh when it
// is attached.

#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class AudioClip;
class Image;
class Sprite;
class Text;
} // namespace vx

namespace vx::game {

// The root. Its object also has a ScreenSpaceOverlayController.
class ActorHudController : public Component, public IActorHud {
public:
    void AttachActorHud(ActorController& actor) override;
    void DetachActorHud() override;
};

// Marks a canvas that belongs to an actor.
class ActorCanvasController : public Component {};

// Puts the actor's name on this object's label, cut short and exactly as it was typed.
class PlayerNameTextController : public Component, public IActorHud {
public:
    static constexpr std::size_t MAX_PLAYER_NAME_LENGTH = 10;

    static std::string FilterName(std::string_view name);

    void AttachActorHud(ActorController& actor) override;
    void DetachActorHud() override { Show(""); }
    void SetTextColor(Color color);

private:
    void Show(std::string name);
};

// The mark over an enemy that has found or lost its target. The enemy's owner passes the news on to the other peers.
class HUDEnemyAITargetFoundController : public Component, public IActorHud {
public:
    static void Describe(TypeBuilder<HUDEnemyAITargetFoundController>& type);

    void AttachActorHud(ActorController& actor) override;
    void DetachActorHud() override;

private:
    void Update() override;
    void OnTargetSpotted(ActorController* target);
    void OnTargetCleared(ActorController* target);
    void TellPeers(const ActorController* target) const;

    Ref<Image> m_alertImage;
    Ref<Sprite> m_alertSprite, m_lostSprite;

    Ref<ActorController> m_actor;
    bool m_targetSpotted = false;
};

// Shows a player's emoji over their character for a few seconds.
class EmojiPlayerController : public Component, public IPlayerHud {
public:
    static void Describe(TypeBuilder<EmojiPlayerController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer() override;

private:
    // An id that no emoji has hides them all.
    void Show(int emojiID);

    std::vector<Ref<GameObject>> m_emojis;
    Ref<AudioClip> m_audioClip;
    Ref<IMatchPlayer> m_player;
};

} // namespace vx::game
