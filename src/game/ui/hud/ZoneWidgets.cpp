/*
 * Keeps small widgets in step with the current zone. ZoneFollower listens to the feature for zone
 * changes, moves its completion listener from the old zone to the new one, and passes both events
 * to the virtual OnZoneChanged and OnZoneCompleted. The widgets override these, and one that
 * overrides AttachZone or DetachZone has to call the base version too.
 */
#include "game/ui/hud/ZoneWidgets.h"

#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/flow/features/ZoneGameModeFeature.h"
#include "game/flow/zones/EnemyZoneController.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

void ZoneFollower::AttachZone(ZoneGameModeFeature& feature) {
    // The first zone is stored but not announced, and its completion is not listened for. Both
    // begin with the first CurrentZoneChanged.
    m_zone = feature.Zone();
    feature.CurrentZoneChanged.Add(this, &ZoneFollower::Follow);
}

void ZoneFollower::DetachZone(ZoneGameModeFeature& feature) {
    feature.CurrentZoneChanged.RemoveAll(this);
    if (m_zone) m_zone->CompletedEvent.RemoveAll(this);
    m_zone = nullptr;
}

void ZoneFollower::Follow(ZoneController& zone) {
    // Removed before the new listener is added, so the old zone can no longer report, and
    // following the same zone twice still leaves one listener.
    if (m_zone) m_zone->CompletedEvent.RemoveAll(this);
    m_zone = zone;
    zone.CompletedEvent.Add(this, &ZoneFollower::OnZoneCompleted);
    OnZoneChanged(zone);
}

void HUDZoneGuide::Describe(TypeBuilder<HUDZoneGuide>& type) {
    type.Field("m_currentZoneText", &HUDZoneGuide::m_currentZoneText);
}

void HUDZoneGuide::Awake() { m_currentZoneText->SetText(""); }

void HUDZoneGuide::OnZoneChanged(ZoneController& zone) {
    if (zone.ZoneID() < 0) return m_currentZoneText->SetText("");
    m_currentZoneText->SetText(zone.HasOwnName() ? zone.ZoneName() : fmt::format("Zone: {}", zone.ZoneID()));
}

void HUDZoneGuide::OnZoneCompleted(ZoneController&) { m_currentZoneText->SetText(""); }

void CurrentLevelText::Describe(TypeBuilder<CurrentLevelText>& type) {
    type.Field("m_currentLevelText", &CurrentLevelText::m_currentLevelText);
}

void CurrentLevelText::AttachZone(ZoneGameModeFeature& feature) {
    ZoneFollower::AttachZone(feature);
    // The base call does not announce the first zone, so it is shown here. It has to come first,
    // as it fills Zone().
    OnZoneChanged(*Zone());
    m_currentLevelText->SetEnabled(true);
}

void CurrentLevelText::DetachZone(ZoneGameModeFeature& feature) {
    ZoneFollower::DetachZone(feature);
    m_currentLevelText->SetEnabled(false);
}

void CurrentLevelText::OnZoneChanged(ZoneController& zone) {
    m_currentLevelText->SetText("Zone: " + zone.Object().Name());
}

void LetsGoController::Describe(TypeBuilder<LetsGoController>& type) {
    type.Field("m_goImage", &LetsGoController::m_goImage);
}

void LetsGoController::OnZoneChanged(ZoneController&) { Hide(); }

void LetsGoController::OnZoneCompleted(ZoneController& zone) {
    Hide();
    // A zone with a negative id, which has no number to show, gets no urging.
    if (zone.ZoneID() >= 0) StartRoutine(Urge());
}

Routine LetsGoController::Urge() {
    constexpr float BEAT_SECONDS = 0.4f;
    constexpr int BEATS = 8;
    constexpr float REST_SECONDS = 5;
    while (true) {
        m_goImage->SetActive(true);
        // Hide can end the routine in the middle of a pulse without stopping the tween, so the
        // scale may be off 1 here.
        SettleScale(*m_goImage);
        // Eight beats there and back make four pulses in 3.2 seconds, the time waited below. An
        // even number of beats ends at scale 1, an odd one would end at 1.5.
        tween::Scale(*m_goImage, Vec3(1.5f), BEAT_SECONDS).SetEase(Ease::InOutSine).SetLoops(BEATS, Loop::Yoyo);
        co_await Seconds(BEATS * BEAT_SECONDS);
        m_goImage->SetActive(false);
        co_await Seconds(REST_SECONDS);
    }
}

void LetsGoController::Hide() {
    StopAllRoutines();
    m_goImage->SetActive(false);
}

void CombatGameObjectSwitcher::Describe(TypeBuilder<CombatGameObjectSwitcher>& type) {
    type.Field("_combatGameObjects", &CombatGameObjectSwitcher::m_combatGameObjects)
        .Field("_nonCombatGameObjects", &CombatGameObjectSwitcher::m_nonCombatGameObjects);
}

void CombatGameObjectSwitcher::OnZoneChanged(ZoneController& zone) {
    SetCombat(zone.GetComponent<EnemyZoneController>());
}

void CombatGameObjectSwitcher::SetCombat(bool combat) {
    for (const auto& object : m_combatGameObjects) object->SetActive(combat);
    for (const auto& object : m_nonCombatGameObjects) object->SetActive(!combat);
}

} // namespace vx::game
