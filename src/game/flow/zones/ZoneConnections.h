#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

class DoorTextController;
class ZoneController;

// A place at a zone's edge where a door belongs. It faces out of its zone, and is paired with the neighbouring zone's
// anchor at the same spot when the zones are initialised. An anchor that finds no partner makes no door.
class ZoneConnectionAnchorController : public Component {
public:
    static void Describe(TypeBuilder<ZoneConnectionAnchorController>& type);

    const Ref<ZoneConnectionAnchorController>& Other() const { return m_other; }
    // "GameExit" and "Entrance" choose the door of that kind, anything else the ordinary one.
    const std::string& DoorString() const { return m_doorString; }
    Ref<ZoneController> Zone() const;

    void FindOther(const std::vector<Ref<ZoneConnectionAnchorController>>& anchors);

private:
    Ref<ZoneConnectionAnchorController> m_other;
    std::string m_doorString;
};

// The link between two zones. What the players see of it is a door object, which listens to its two notifications.
class ZoneConnectionController : public Component {
public:
    const Ref<ZoneController>& PreviousZone() const { return m_previousZone; }
    const Ref<ZoneController>& NextZone() const { return m_nextZone; }
    void ConnectZones(ZoneController& previousZone, ZoneController& nextZone);
    void DisconnectZones();

    void RegisterAnchor(ZoneConnectionAnchorController& anchor) { AddUnique(m_anchors, &anchor); }
    void UnregisterAnchor(ZoneConnectionAnchorController& anchor) { std::erase(m_anchors, &anchor); }
    bool IsConnected() const { return m_anchors.size() == 2; }
    Ref<ZoneConnectionAnchorController> AnchorForZone(const ZoneController& zone) const;
    bool HasDoorString(std::string_view text) const;

    void Activate();
    void Deactivate();
    bool IsOpen() const { return m_open; }

    Multicast<> Activated;
    Multicast<> Deactivated;

private:
    Ref<ZoneController> m_previousZone, m_nextZone;
    std::vector<Ref<ZoneConnectionAnchorController>> m_anchors;
    bool m_open = false;
};

// A door link of its own type, which a scene may place by hand.
class DoorZoneConnectionController final : public ZoneConnectionController {};

// A door that the players see.
class IZoneConnection {
public:
    virtual ~IZoneConnection() = default;
    virtual void OnActivate() = 0;   // opens it
    virtual void OnDeactivate() = 0; // shuts it
};

// The door of the dungeons. Its animator moves the leaves; the barrier switches at once, so that nobody slips through a
// door that is still swinging shut.
class FtueDungeonDoorController : public Component, public IZoneConnection {
public:
    static void Describe(TypeBuilder<FtueDungeonDoorController>& type);

    void OnActivate() override;
    void OnDeactivate() override { SetOpen(false); }
    bool IsOpen() const { return m_open; }
    const Ref<DoorTextController>& DoorText() const { return m_doorTextController; }

private:
    void OnEnable() override;
    void SetOpen(bool open);

    Ref<DoorTextController> m_doorTextController;
    Ref<GameObject> m_barrier;
    bool m_oneWayDoor = false;
    bool m_used = false;
    bool m_open = false;
};

} // namespace vx::game
