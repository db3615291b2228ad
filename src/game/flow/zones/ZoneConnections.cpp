/*
 * Pairs the anchors of neighbouring zones, keeps the link between two zones, and moves the dungeon
 * door. FindOther matches anchors by position alone, and the service then turns pairs into links.
 * A link shares its open state through IsOpen and its two notifications, while the dungeon door
 * keeps a state of its own that changes through OnActivate and OnDeactivate.
 */
#include "game/flow/zones/ZoneConnections.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "game/flow/zones/ZoneController.h"
#include "game/ui/hud/DoorTextController.h"

namespace vx::game {
namespace {

constexpr float PAIRING_DISTANCE = 1;
constexpr float PAIRING_ANGLE = 179;

} // namespace

void ZoneConnectionAnchorController::Describe(TypeBuilder<ZoneConnectionAnchorController>& type) {
    type.Field("m_doorString", &ZoneConnectionAnchorController::m_doorString);
}

Ref<ZoneController> ZoneConnectionAnchorController::Zone() const { return GetComponentInParent<ZoneController>(); }

void ZoneConnectionAnchorController::FindOther(const std::vector<Ref<ZoneConnectionAnchorController>>& anchors) {
    auto candidates = anchors;
    std::erase_if(candidates, [&](const auto& anchor) {
        // An anchor is itself in the list, at distance 0; the zone test removes it along with its
        // siblings. Anchors exactly 1 apart do not pair.
        return Distance(anchor->Object().Position(), Object().Position()) >= PAIRING_DISTANCE ||
               anchor->Zone() == Zone();
    });
    m_other = nullptr;
    if (candidates.empty()) return;
    // With two or more candidates the anchor stays unpaired, since m_other was emptied above.
    if (candidates.size() > 1) return LogError("Too many connections to {}", Path());
    m_other = candidates.front();
    // Partners should face each other, 180 degrees apart. A smaller angle than 179 only warns; the
    // pair stands.
    if (Angle(Object().Rotation(), m_other->Object().Rotation()) < PAIRING_ANGLE) {
        LogWarning("{} & {} are not opposite", Path(), m_other->Path());
    }
}

void ZoneConnectionController::ConnectZones(ZoneController& previousZone, ZoneController& nextZone) {
    m_previousZone = previousZone;
    m_nextZone = nextZone;
}

void ZoneConnectionController::DisconnectZones() {
    // Both fields are emptied before the first RemoveConnection, so whoever hears of the removal
    // finds a link without zones.
    for (const Ref<ZoneController>& zone : {std::exchange(m_previousZone, {}), std::exchange(m_nextZone, {})}) {
        if (zone) zone->RemoveConnection(*this);
    }
}

Ref<ZoneConnectionAnchorController> ZoneConnectionController::AnchorForZone(const ZoneController& zone) const {
    for (const auto& anchor : m_anchors) {
        if (anchor->Zone() == &zone) return anchor;
    }
    return {};
}

bool ZoneConnectionController::HasDoorString(std::string_view text) const {
    return std::ranges::any_of(m_anchors, [&](const auto& anchor) { return anchor->DoorString() == text; });
}

void ZoneConnectionController::Activate() {
    // Set before the notification, so that listeners who ask IsOpen get the new state.
    m_open = true;
    Activated();
}

void ZoneConnectionController::Deactivate() {
    m_open = false;
    Deactivated();
}

void FtueDungeonDoorController::Describe(TypeBuilder<FtueDungeonDoorController>& type) {
    type.Field("m_oneWayDoor", &FtueDungeonDoorController::m_oneWayDoor)
        .Field("m_doorTextController", &FtueDungeonDoorController::m_doorTextController)
        .Field("m_barrier", &FtueDungeonDoorController::m_barrier)
        .Method("OnActivate", &FtueDungeonDoorController::OnActivate)
        .Method("OnDeactivate", &FtueDungeonDoorController::OnDeactivate);
}

void FtueDungeonDoorController::OnEnable() {
    m_used = false;
    SetOpen(false);
}

void FtueDungeonDoorController::OnActivate() {
    if (m_used) return;
    // A one-way door opens once: after it shuts, further calls return above until OnEnable resets
    // it. For other doors this stays false.
    m_used = m_oneWayDoor;
    SetOpen(true);
}

void FtueDungeonDoorController::SetOpen(bool open) {
    m_open = open;
    if (m_barrier) m_barrier->SetActive(!open);
    if (const auto animator = GetComponent<Animator>()) animator->SetBool("Open", open);
}

} // namespace vx::game
