#pragma once

#include "engine/scene/Component.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class AudioClip;
class Image;
} // namespace vx

namespace vx::game {

// One button of the emoji fan. It is hidden while it rests at the hub's centre.
class EmojiButtonController : public Component {
public:
    static void Describe(TypeBuilder<EmojiButtonController>& type);

    void MoveTo(Vec2 destination, float delay);
    void OnButtonPress(int emojiID);
};

// Opens a fan of six emojis. The chosen one goes to the local match player, and so to every peer, until a cooldown
// ends.
class EmojiHubController : public Component, public IMatchPlayerHud {
public:
    static void Describe(TypeBuilder<EmojiHubController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer(IMatchPlayer&) override { m_player = nullptr; }

    void OnHubTouch();
    void Choose(int emojiID);

private:
    void OnEnable() override { SetOpen(false); }
    void SetOpen(bool open);
    void EndCooldown();

    Ref<Image> m_cooldownImage;
    std::vector<Ref<EmojiButtonController>> m_buttons;
    Ref<AudioClip> m_touchAudioClip;

    Ref<IMatchPlayer> m_player;
    bool m_open = false;
    bool m_coolingDown = false;
};

} // namespace vx::game
