#pragma once

#include "game/core/ui/ScreenService.h"
#include "game/ui/ScreenContracts.h"

namespace vx {
class AudioClip;
class Button;
class Text;
} // namespace vx

namespace vx::game {

class CharacterData;
class LootButtonController;
class PlayerLevelBarController;
namespace Messages {
struct UITransitionMessage;
}

// The results of a run. It banks the run as it opens, and then reveals the experience, the coins and each item in turn.
// Until the player taps it away, every start of the game comes back to it and only replays the reveal.
class LootRewardScreenController : public ScreenController, public IGameOverScreen {
public:
    static void Describe(TypeBuilder<LootRewardScreenController>& type);

    void Initialise() override;
    void OnScreenPress();

private:
    void OnDisable() override;
    void ShowOutcome();
    void OnTransition(const Messages::UITransitionMessage& message);
    Routine RevealHeader();
    Routine RevealLoot();
    void RevealNext();
    LootButtonController& AddCounter();

    Ref<Text> m_titleText, m_stageTitleText, m_stageNumberText;
    Ref<GameObject> m_lootHolderTransform, m_lootButtonPrefab;
    Ref<PlayerLevelBarController> m_playerLevelBar;
    Ref<CharacterData> m_characterData;
    Ref<GameObject> m_tapToContinueHolder, m_skullHolder, m_roomHolder, m_lootHolder, m_lootScrollViewHolder;
    Ref<GameObject> m_wonEmblem, m_lostEmblem;
    Ref<Button> m_continueButton;
    Ref<AudioClip> m_buttonPressedClip;

    std::size_t m_equipmentCount = 0; // the items shown so far
    bool m_buttonPressed = false;
};

} // namespace vx::game
