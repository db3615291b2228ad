#pragma once

// The views from above: the map of the dungeon's rooms, and the radar of the enemies around the player.

#include "engine/scene/Component.h"
#include "game/ui/hud/HudParts.h"

#include <map>

namespace vx {
class UiRect;
}

namespace vx::game {

class ZoneController;
class ZoneSprites;

// Every zone as a rectangle with its icon, north up, with the current zone at this object's origin.
class ZoneMapView : public Component {
public:
    static void Describe(TypeBuilder<ZoneMapView>& type);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    GameObject& AddRoom(const ZoneController& zone);
    void CenterOnCurrentZone();

    Ref<GameObject> m_zoneViewPrefab; // its first child has the image for the icon
    Ref<UiRect> m_zoneMapParent;
    Ref<ZoneSprites> m_zoneSprites;
    std::map<const ZoneController*, Ref<GameObject>> m_zoneToZoneView;
};

// Moves the zone map between a small window and a large one. The large one gives way to a finger that lands beside
// it, and that finger goes on to steer or to press what it landed on, so that a glance at the map never costs a step.
class MinimapView : public Component {
public:
    static void Describe(TypeBuilder<MinimapView>& type);

    void Expand() { ShowIn(*m_expandedTransform, *m_expandedButton, *m_maskButton); }
    void Collapse() { ShowIn(*m_maskTransform, *m_maskButton, *m_expandedButton); }

private:
    void Start() override { Collapse(); }
    void Update() override;
    void ShowIn(GameObject& window, GameObject& shown, GameObject& hidden);

    Ref<GameObject> m_zoneMap;
    // Each window lies within its button.
    Ref<GameObject> m_maskTransform, m_maskButton, m_expandedTransform, m_expandedButton;
};

// A dot for each living enemy, around the local player's actor. Those out of range sit on the rim.
class RadarController : public Component, public IMatchPlayerHud {
public:
    static void Describe(TypeBuilder<RadarController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer(IMatchPlayer&) override { m_player = nullptr; }

private:
    void Update() override;

    Ref<UiRect> m_radarBackground;
    Ref<GameObject> m_enemyPingPrefab;
    Ref<IMatchPlayer> m_player;
    std::vector<Ref<GameObject>> m_pings;
};

} // namespace vx::game
