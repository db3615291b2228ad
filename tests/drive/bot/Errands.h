#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/GameObject.h"

#include <map>

namespace vx::game {

class ActorController;
class ZoneController;

// Where the bot wants to be: in sight of an enemy, at the merchant, on a pickup or a lock, or in the next room.
class Errands {
public:
    // None when the best thing to do is to stand and shoot.
    std::optional<Vec3> Goal(ActorController& hero, float secondsSinceLastGoal);
    void LeaveKeys() { m_leavesKeys = true; }

private:
    // Whether it can be walked to, and has not already taken too long.
    bool IsWorthAVisit(const ActorController& hero, const GameObject& thing) const;
    Ref<GameObject> ThingToVisit(const ActorController& hero) const;
    std::optional<Vec3> NextRoom(const ActorController& hero) const;
    std::optional<Vec3> IntoRoom(const ActorController& hero) const;
    bool AreShotsWasted(float seconds);
    void NoteRoom();

    std::map<const GameObject*, float> m_secondsSpentOn; // in this room; the keys are only compared
    std::map<const ZoneController*, int> m_visits;
    Ref<ZoneController> m_room;
    float m_foesHealth = 0;
    float m_secondsWithoutAHit = 0;
    bool m_leavesKeys = false;
};

// The way on foot, which may end short of the goal.
NavPath WayTo(Vec3 from, Vec3 to);

} // namespace vx::game
