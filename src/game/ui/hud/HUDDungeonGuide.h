#pragma once

#include "game/ui/hud/ZoneWidgets.h"

namespace vx {
class Image;
}

namespace vx::game {

class ZoneSprites;
namespace Messages {
struct UITransitionMessage;
}

// One room of the dungeon guide: its number, its icon if it is special, and an arrow if the players are in it.
class HUDDungeonGuideSection : public Component {
public:
    static void Describe(TypeBuilder<HUDDungeonGuideSection>& type);

    void Show(const ZoneController& zone, bool isCurrent);

private:
    Ref<Image> m_roomImage;
    Ref<GameObject> m_progressArrowImage;
    Ref<Text> m_roomNumberText;
    Ref<ZoneSprites> m_sprites;
};

// A strip of the current room and those ahead, or of the whole dungeon if that fits.
class HUDDungeonGuide : public ZoneFollower {
public:
    static void Describe(TypeBuilder<HUDDungeonGuide>& type);

    void AttachZone(ZoneGameModeFeature& feature) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnZoneChanged(ZoneController& zone) override;
    void OnTransition(const Messages::UITransitionMessage& message);
    void HideStrip();
    void Refresh();

    Ref<Text> m_titleText;
    std::vector<Ref<HUDDungeonGuideSection>> m_dungeonGuide;
};

} // namespace vx::game
