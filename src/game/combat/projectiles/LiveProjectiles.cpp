/*
 * Holds a projectile from Add until its Destroyed event, which calls Remove.
 */
#include "game/combat/projectiles/LiveProjectiles.h"

#include "engine/replication/Network.h"
#include "game/combat/projectiles/ProjectileController.h"

namespace vx::game {

void LiveProjectiles::Add(ProjectileController& projectile) {
    m_projectiles.emplace_back(projectile);
    projectile.Destroyed.Add(this, &LiveProjectiles::Remove);
}

void LiveProjectiles::Remove(ProjectileController& projectile) { std::erase(m_projectiles, &projectile); }

void LiveProjectiles::DestroyAll() {
    // The list is moved out first, so that Remove, called as a projectile ends, cannot erase from
    // the list being walked.
    for (const auto& projectile : std::exchange(m_projectiles, {})) {
        if (projectile) Network::Destroy(projectile->Entity()->Object());
    }
}

} // namespace vx::game
