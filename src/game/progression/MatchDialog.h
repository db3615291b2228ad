#pragma once

#include "engine/tween/Tween.h"
#include "game/core/ui/DialogStackService.h"
#include "game/ui/hud/HudParts.h"

namespace vx::game {

class ActorController;
class MessageService;

// The base of the shops and skill screens: dialogs that are pushed through the match for its local player, and that let
// the game run on behind them. Their frame is what moves and grows, so that a shade around it can stay in place.
class MatchDialog : public DialogController, public IPlayerHud {
public:
    static constexpr float SCALE_IN_TRANSITION_TIME = 0.25f;

    static void Describe(TypeBuilder<MatchDialog>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer() override;

    // Closes it at once.
    void CloseButtonPressed();
    // Slides it off the top of the screen, and then closes it.
    virtual void Hide();

protected:
    static Routine Played(Tween tween);
    // Shows the object and grows it from nothing.
    static Routine Reveal(Ref<GameObject> object, float delay = 0);

    // Tells `show` the seconds that are left, at the end of every frame, until there are none.
    static Routine CountDown(float seconds, std::function<void(float)> show);

    void ResetFrame();
    // Grows the frame on its way to its place. `start` is relative to the middle of the canvas.
    Routine GrowFrameFrom(Vec3 start);
    // Over the player's head, relative to the middle of the canvas; the middle itself when there is no actor.
    Vec3 ActorHudPosition() const;
    // The player's actor stands still until the dialog closes.
    void HoldInput();
    // Waits for the tween, and for any dialog that has opened above this one.
    Routine CloseAfter(Tween exit = {});

    ServiceRef<UserInterfaceService> m_uiService;
    ServiceRef<MessageService> m_messageService;
    ServiceRef<AudioService> m_audioService;
    Ref<GameObject> m_frameHolder, m_titleHolder;
    Ref<AudioClip> m_slideInAudioClipBucket, m_slideOutAudioClipBucket;
    Ref<IMatchPlayer> m_player;

private:
    Ref<ActorController> m_heldActor;
};

// Turns a card from edge-on to face the player.
Tween TurnIn(GameObject& card, float delay);

} // namespace vx::game
