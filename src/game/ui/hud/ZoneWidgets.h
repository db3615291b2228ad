#pragma once

// Small widgets that follow the players from zone to zone.

#include "engine/scene/Component.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class Text;
}

namespace vx::game {

class ZoneController;

// The base of the widgets that need to know which zone is current, and when that one is completed.
class ZoneFollower : public Component, public IZoneHud {
public:
    void AttachZone(ZoneGameModeFeature& feature) override;
    void DetachZone(ZoneGameModeFeature& feature) override;

protected:
    // The spawn zone at first; empty while detached.
    const Ref<ZoneController>& Zone() const { return m_zone; }
    virtual void OnZoneChanged(ZoneController&) {}
    virtual void OnZoneCompleted(ZoneController&) {}

private:
    void Follow(ZoneController& zone);

    Ref<ZoneController> m_zone;
};

// The name or number of the zone, for as long as there is something to do in it.
class HUDZoneGuide : public ZoneFollower {
public:
    static void Describe(TypeBuilder<HUDZoneGuide>& type);

private:
    void Awake() override;
    void OnZoneChanged(ZoneController& zone) override;
    void OnZoneCompleted(ZoneController& zone) override;

    Ref<Text> m_currentZoneText;
};

// The name that the zone's object has in the scene.
class CurrentLevelText : public ZoneFollower {
public:
    static void Describe(TypeBuilder<CurrentLevelText>& type);

    void AttachZone(ZoneGameModeFeature& feature) override;
    void DetachZone(ZoneGameModeFeature& feature) override;

private:
    void OnZoneChanged(ZoneController& zone) override;

    Ref<Text> m_currentLevelText;
};

// Urges the players on after they have cleared a numbered room: it pulses, rests and pulses again until they leave.
class LetsGoController : public ZoneFollower {
public:
    static void Describe(TypeBuilder<LetsGoController>& type);

private:
    void OnEnable() override { Hide(); }
    void OnZoneChanged(ZoneController& zone) override;
    void OnZoneCompleted(ZoneController& zone) override;
    Routine Urge();
    void Hide();

    Ref<GameObject> m_goImage;
};

// Keeps one set of objects active while an enemy zone is being fought over, and another at all other times.
class CombatGameObjectSwitcher : public ZoneFollower {
public:
    static void Describe(TypeBuilder<CombatGameObjectSwitcher>& type);

private:
    void OnEnable() override { SetCombat(false); }
    void OnZoneChanged(ZoneController& zone) override;
    void OnZoneCompleted(ZoneController&) override { SetCombat(false); }
    void SetCombat(bool combat);

    std::vector<Ref<GameObject>> m_combatGameObjects, m_nonCombatGameObjects;
};

} // namespace vx::game
