#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace vx::game {

class ProjectileController;

// The projectiles that a weapon or a special move still has in flight. Each leaves the set however it ends.
class LiveProjectiles : public Tracked {
public:
    void Add(ProjectileController& projectile);
    // They vanish without an impact or miss effect.
    void DestroyAll();

private:
    void Remove(ProjectileController& projectile);

    std::vector<Ref<ProjectileController>> m_projectiles;
};

} // namespace vx::game
