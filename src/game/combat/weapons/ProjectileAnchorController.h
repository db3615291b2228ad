#pragma once

#include "game/combat/AttachedActor.h"

namespace vx::game {

class ProjectileController;

// What a weapon asks of one of its anchors in one attack.
struct Volley {
    Ref<GameObject> projectile;
    AttachedActor shooter;
    AttachedActor target;
    Vec3 aimPoint;
    float period = 0; // of the attack, in seconds
    int extraLanes = 0;
    int extraShots = 0;
};

// A muzzle. It fires some parallel lanes at once; the shots of a lane follow each other and fan out over an arc.
class ProjectileAnchorController : public Component {
public:
    static void Describe(TypeBuilder<ProjectileAnchorController>& type);

    void Fire(const Volley& volley);

    Multicast<ProjectileController&> ProjectileCreated;

private:
    Routine FireLane(Volley volley, Vec3 offset);

    int m_level = 1;                           // lanes
    int m_MultishotLevel = 0;                  // shots in a lane, beyond the first
    float m_normalizedMultishotSpread = 0.75f; // the share of the period that they take
    float m_arcAngle = 0;
    float m_startAngle = 0; // of the middle of the arc
};

} // namespace vx::game
