#pragma once

#include "engine/content/Asset.h"
#include "game/ui/hud/ZoneWidgets.h"

namespace vx {
class AudioClip;
class Image;
class ShineEffect;
} // namespace vx

namespace vx::game {

class ActorController;
class GameService;
class ISpecialMove;
namespace Messages {
struct UITransitionMessage;
}

// Fires the special move of the local player's actor, and shows how many uses are left. In one room of the tutorial it
// teaches itself: an arrow points at it, and the player cannot walk on before the special is spent.
class SpecialMoveButtonController : public ZoneFollower, public IMatchPlayerHud {
public:
    static void Describe(TypeBuilder<SpecialMoveButtonController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer(IMatchPlayer& player) override;

    void UseSpecial();
    void DetachPlayerSpecialMove();
    // Slides the button in, and begins the lesson if this is its room.
    void HorizontalTweenInSpecial();

private:
    void OnZoneChanged(ZoneController& zone) override;
    void OnTransition(const Messages::UITransitionMessage& message);
    void FollowActor(ActorController& actor);
    void OnNumUsesChanged(int uses);
    void RefreshImages();
    int UsesLeft() const;

    bool InTutorial() const;
    bool InLessonRoom() const;
    void BringArrow();
    void BeginLesson();
    void EndLesson();

    ServiceRef<GameService> m_gameService;
    Ref<GameObject> m_holder, m_ftueArrowImage, m_gameMessageTransform;
    Ref<Image> m_specialMoveImageBackground, m_specialMoveButtonImage;
    std::vector<Ref<Image>> m_specialMoveQuantityImage;
    Ref<AudioClip> m_specialMoveAudioClip, m_refuseAudioClip;
    Ref<ShineEffect> m_shiny;

    Ref<IMatchPlayer> m_player;
    Ref<ISpecialMove> m_specialMove;
    bool m_specialUsedInFtue = false;
    bool m_joystickDetachedInFtue = false;
};

} // namespace vx::game
