/*
 * Projects the dungeon and its enemies onto flat views from above. ZoneMapView builds a rectangle
 * for each zone once, and from then on only shifts their common parent to bring the current zone
 * to the origin. MinimapView moves that finished map between its two windows without rebuilding
 * it. RadarController is independent of both and places its dots anew every frame, relative to the
 * player's actor.
 */
#include "game/ui/hud/Maps.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRect.h"
#include "game/actors/ActorController.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/ui/hud/ZoneSprites.h"

namespace vx::game {
namespace {

constexpr float MAP_SCALE = 2;
constexpr float RADAR_RANGE = 15;

// World x becomes right and world z becomes up; the height is dropped.
Vec2 FromAbove(Vec3 world) { return {world.x, world.z}; }

} // namespace

void ZoneMapView::Describe(TypeBuilder<ZoneMapView>& type) {
    type.Field("_zoneViewPrefab", &ZoneMapView::m_zoneViewPrefab)
        .Field("_zoneMapParent", &ZoneMapView::m_zoneMapParent)
        .Field("_zoneSprites", &ZoneMapView::m_zoneSprites);
}

void ZoneMapView::Start() {
    for (const auto& zone : GetService<ZoneService>().Zones()) m_zoneToZoneView[zone] = AddRoom(*zone);
    m_zoneMapParent->Object().SetLocalScale({MAP_SCALE, MAP_SCALE, 1});
    // A call from OnEnable before the rooms exist finds nothing to center on, so it is repeated
    // here.
    CenterOnCurrentZone();
}

void ZoneMapView::OnEnable() {
    CenterOnCurrentZone();
    GetService<ZoneService>().ActiveZoneChanged.Add(this, &ZoneMapView::CenterOnCurrentZone);
}

void ZoneMapView::OnDisable() { GetService<ZoneService>().ActiveZoneChanged.RemoveAll(this); }

GameObject& ZoneMapView::AddRoom(const ZoneController& zone) {
    const BoxCollider& box = *zone.BoundingVolume().Collider().GetComponent<BoxCollider>();
    GameObject& room = Instantiate(*m_zoneViewPrefab, &m_zoneMapParent->Object());
    UiRect& rect = *room.GetComponent<UiRect>();
    // The box's center goes through its transform, since it may lie away from the object's own
    // position. Halves round to the even neighbor: 2.5 becomes 2 and 3.5 becomes 4.
    rect.SetAnchoredPosition(glm::roundEven(FromAbove(box.Object().ToWorld(box.Center()))));
    rect.SetSize(glm::roundEven(FromAbove(box.Size() * box.Object().Scale())));
    // A turn about the world's vertical axis becomes one about the screen's z axis, with the sign
    // reversed: 90 degrees becomes -90.
    const Quat turn = Euler(0, 0, -ToEuler(box.Object().Rotation()).y);
    room.SetLocalRotation(turn);

    Image& icon = *room.Child(0).GetComponent<Image>();
    // Undoes the room's turn, so that the icon stays upright.
    icon.Object().SetLocalRotation(glm::inverse(turn));
    icon.SetSprite(m_zoneSprites->Of(zone));
    // A zone without a sprite gets no icon, rather than an image with nothing in it.
    icon.SetEnabled(icon.GetSprite());
    return room;
}

void ZoneMapView::CenterOnCurrentZone() {
    const auto room = m_zoneToZoneView.find(GetService<ZoneService>().CurrentZone());
    // A current zone that has no room leaves the map where it is.
    if (room == m_zoneToZoneView.end()) return;
    // The parent is scaled, so its offset must be scaled as well. A room at (10, -4) needs the
    // parent at (-20, 8).
    m_zoneMapParent->SetAnchoredPosition(-MAP_SCALE * room->second->GetComponent<UiRect>()->AnchoredPosition());
}

void MinimapView::Describe(TypeBuilder<MinimapView>& type) {
    type.Field("_zoneMap", &MinimapView::m_zoneMap)
        .Field("_maskTransform", &MinimapView::m_maskTransform)
        .Field("_maskButton", &MinimapView::m_maskButton)
        .Field("_expandedTransform", &MinimapView::m_expandedTransform)
        .Field("_expandedButton", &MinimapView::m_expandedButton)
        .Method("Expand", &MinimapView::Expand)
        .Method("Collapse", &MinimapView::Collapse);
}

void MinimapView::Update() {
    if (m_expandedButton->IsActive() && AFingerLandedOutside(*m_expandedButton)) Collapse();
}

void MinimapView::ShowIn(GameObject& window, GameObject& shown, GameObject& hidden) {
    // The new button is on before the map moves in, and the old one goes off after the map has
    // left, so the switch itself never puts the map under an inactive button.
    shown.SetActive(true);
    m_zoneMap->SetParent(&window);
    m_zoneMap->GetComponent<UiRect>()->SetAnchoredPosition({});
    hidden.SetActive(false);
}

void RadarController::Describe(TypeBuilder<RadarController>& type) {
    type.Field("_radarBackground", &RadarController::m_radarBackground)
        .Field("_enemyPingPrefab", &RadarController::m_enemyPingPrefab);
}

void RadarController::AttachPlayer(IMatchPlayer& player) { m_player = player; }

void RadarController::Update() {
    const Ref<ActorController> actor = m_player ? m_player->Actor() : nullptr;
    if (!actor) return;

    int shown = 0;
    for (const auto& enemy : GetService<GameService>().ActorsForTeam(ENEMY_TEAM)) {
        if (!enemy || !enemy->IsAlive()) continue;
        // Dots are created only when there are more living enemies than ever before, and are
        // reused after that.
        if (shown == Count(m_pings))
            m_pings.emplace_back(Instantiate(*m_enemyPingPrefab, &m_radarBackground->Object()));
        // A length of 1 stands for the full range. On a background 200 wide, an enemy 7.5 to the
        // right gives 0.5 and sits 50 from the center; one at 30 gives 2, is cut to 1 and sits on
        // the rim at 100.
        const Vec2 offset = FromAbove(enemy->Object().Position() - actor->Object().Position()) / RADAR_RANGE;
        m_pings[shown++]->GetComponent<UiRect>()->SetAnchoredPosition(ClampLength(offset, 1) *
                                                                      m_radarBackground->Size() / 2.0f);
    }
    // Hides the surplus: with five dots and three living enemies, the last two go off.
    for (int i = 0; i < Count(m_pings); ++i) m_pings[i]->SetActive(i < shown);
}

} // namespace vx::game
