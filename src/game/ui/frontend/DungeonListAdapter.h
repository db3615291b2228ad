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

// What one card of the carousel shows.
struct DungeonUIModel {
    std::string title;
    int m_dungeonModelID = 0; // the index of its dungeon, which may be still to come
};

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

    // The cards in their order. Every change below fills the visible cards anew.
    const std::vector<DungeonUIModel>& Data() const { return m_data; }
    // A card for each of the first `count` dungeons, whether or not they are there yet.
    void RetrieveDataAndUpdate(int count);
    void SetItems(std::vector<DungeonUIModel> items);
    void AddItemsAt(int index, std::vector<DungeonUIModel> items);
    void RemoveItemsFrom(int index, int count);
    void OnDataRetrieved(std::vector<DungeonUIModel> items);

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

    std::vector<DungeonUIModel> m_data;
    Ref<HomeScreenController> m_homeScreenController;
    AudioClipBucket m_scrollAudioBucket;
    int m_focusedIndex = -1;
};

} // namespace vx::game
