/*
 * Shows a strip of numbered room icons with an arrow at the current room. AttachZone puts the
 * strip away; Refresh fills it, on the strip's cue or when the zone changes to one that is neither
 * corridor nor spawn. Refresh picks and sorts the rooms and hands them to the sections' Show,
 * which sets number, icon and arrow. Sections are reused, so they are all hidden before the needed
 * ones are filled.
 */
#include "game/ui/hud/HUDDungeonGuide.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/ui/hud/WidgetMotion.h"
#include "game/ui/hud/ZoneSprites.h"

namespace vx::game {

constexpr float GROW_SECONDS = 0.25f;
constexpr float TITLE_SECONDS = 2;
constexpr float ARROW_BOB = 20;

void HUDDungeonGuideSection::Describe(TypeBuilder<HUDDungeonGuideSection>& type) {
    type.Field("m_roomImage", &HUDDungeonGuideSection::m_roomImage)
        .Field("m_progressArrowImage", &HUDDungeonGuideSection::m_progressArrowImage)
        .Field("m_roomNumberText", &HUDDungeonGuideSection::m_roomNumberText)
        .Field("_sprites", &HUDDungeonGuideSection::m_sprites);
}

void HUDDungeonGuideSection::Show(const ZoneController& zone, bool isCurrent) {
    Object().SetActive(true);
    m_roomNumberText->SetText(std::to_string(zone.ZoneID()));
    // Every kind of room takes its icon from the zone map's table, key, force-field and hazard rooms too: left alone,
    // their section would show the icon of whatever room it showed before.
    m_roomImage->SetSprite(m_sprites->Of(zone));
    m_roomImage->SetEnabled(m_roomImage->GetSprite());

    // The bob is relative to where the arrow stands, so one still running is finished first;
    // started halfway, the arrow would drift.
    tween::Complete(*m_progressArrowImage);
    m_progressArrowImage->SetActive(isCurrent);
    if (!isCurrent) return;
    // Six legs of 0.5 seconds take 3 seconds, and an even number brings the arrow back to its
    // start.
    tween::LocalMoveY(*m_progressArrowImage, -ARROW_BOB, 0.5f)
        .Relative()
        .SetEase(Ease::InOutSine)
        .SetLoops(6, Loop::Yoyo);
}

void HUDDungeonGuide::Describe(TypeBuilder<HUDDungeonGuide>& type) {
    type.Field("m_titleText", &HUDDungeonGuide::m_titleText).Field("m_dungeonGuide", &HUDDungeonGuide::m_dungeonGuide);
}

void HUDDungeonGuide::OnEnable() {
    GetService<MessageService>().RegisterListener(this, &HUDDungeonGuide::OnTransition);
}

void HUDDungeonGuide::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void HUDDungeonGuide::AttachZone(ZoneGameModeFeature& feature) {
    ZoneFollower::AttachZone(feature);
    const auto mode = GetService<GameService>().PlayerProfile().m_skillSelectioMode;
    Object().SetActive(mode == PlayerProfileData::SKILL_SELECTION_MODE::SINGLE_POWERUPS);
    HideStrip();
}

void HUDDungeonGuide::OnZoneChanged(ZoneController& zone) {
    const ZoneType type = zone.ZoneControllerType();
    if (type != ZoneType::CORRIDOR && type != ZoneType::SPAWN) Refresh();
}

void HUDDungeonGuide::OnTransition(const Messages::UITransitionMessage& message) {
    // Refresh dereferences Zone(), so a cue that comes before a zone is set is passed over.
    if (message.componentName == cue::DUNGEON_GUIDE && Zone()) Refresh();
}

void HUDDungeonGuide::HideStrip() {
    m_titleText->SetEnabled(false);
    for (const auto& section : m_dungeonGuide) section->Object().SetActive(false);
}

void HUDDungeonGuide::Refresh() {
    const auto& zones = GetService<ZoneService>();
    // A zone with a negative ID is not marked on the strip; the last game zone stands in for it.
    const int current = Zone()->ZoneID() >= 0 ? Zone()->ZoneID() : zones.LastGameZoneID();
    // With 5 sections and 8 rooms numbered 0 to 7, room 3 shows 3 to 7, and room 6 just 6 and 7;
    // with 4 rooms the strip starts at 0. Starting there also leaves out negative IDs.
    const int firstShown = zones.NumTotalRealZones() > Count(m_dungeonGuide) ? current : 0;
    std::vector<Ref<ZoneController>> rooms = zones.Zones();
    std::erase_if(rooms, [&](const auto& room) { return room->ZoneID() < firstShown; });
    std::ranges::sort(rooms, {}, [](const auto& room) { return room->ZoneID(); });

    HideStrip();
    for (int i = 0; i < std::min(Count(rooms), Count(m_dungeonGuide)); ++i) {
        m_dungeonGuide[i]->Show(*rooms[i], rooms[i]->ZoneID() == current);
    }
    GrowIn(Object(), GROW_SECONDS);
    m_titleText->SetEnabled(true);
    // An earlier refresh's fade could otherwise dim the new title before its 2 seconds are up.
    tween::Stop(*m_titleText);
    tween::Fade(*m_titleText, 0, 1).From(1.0f).SetDelay(TITLE_SECONDS);
}

} // namespace vx::game
