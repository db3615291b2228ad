#pragma once

#include "engine/ui/ScrollView.h"
#include "game/core/audio/AudioClipBucket.h"

namespace vx {
class Image;
class Text;
class CanvasGroup;
} // namespace vx

namespace vx::game {

class GameModeDefinition;
class HomeScreenController;
namespace Messages {
struct UITransitionMessage;
}

// Both are empty for a dungeon that is still to come.
Ref<GameModeDefinition> DungeonAt(int index);
Ref<GameModeDefinition> SelectedDungeon();
bool IsUnlocked(const GameModeDefinition& dungeon);
void ShowUnlockCriteriaDialog(const GameModeDefinition& dungeon);

// One card of the carousel.
class DungeonListItemViewHolder : public Component {
public:
    static void Describe(TypeBuilder<DungeonListItemViewHolder>& type);

    void Initialise(std::string title, const GameModeDefinition* dungeon);
    // From 0 at the side to 1 in the middle. Its name shows on the way between: at the side it would be cut off, and in
    // the middle the screen's heading takes over.
    void SetFocus(float focus);

private:
    Ref<Image> m_doorUnlockedImage;
    Ref<GameObject> m_lockImage;
    Ref<Text> m_lockText;
    Ref<Text> m_dungeonName;
    Ref<CanvasGroup> m_outOfFocus;
};

// The home screen's carousel. The card in its middle is the selected dungeon, and it turns to one that is selected by
// other means.
class DungeonListAdapter : public RecyclingList {
public:
    static constexpr int CARD_COUNT = 10;
    static void Describe(TypeBuilder<DungeonListAdapter>& type);

    Multicast<int> AdapterItemFocusChanged;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FillCell(GameObject& cell, int index) override;
    void OnTransitionMessage(const Messages::UITransitionMessage& message);
    void ChangeFocusedItem(int index);
    void SizeCards();

    Ref<HomeScreenController> m_homeScreenController;
    AudioClipBucket m_scrollAudioBucket;
    int m_focusedIndex = -1;
};

} // namespace vx::game
