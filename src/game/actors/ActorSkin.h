#pragma once

#include "engine/scene/GameObject.h"

namespace vx {
class Renderable;
}

namespace vx::game {

// The two shader values that every renderer of an actor shares: the flash after a hit, and the dissolve of death.
class ActorSkin {
public:
    // Takes the renderers in and below an object.
    void Cover(const GameObject& object);
    void Uncover(const GameObject& object);

    void Reset();
    void Flash();
    void SetDissolve(float fraction) { m_dissolve = fraction; }
    void Update();

private:
    struct Shown {
        float hit, death;
        bool operator==(const Shown&) const = default;
    };

    std::vector<Ref<Renderable>> m_renderers;
    double m_hitTime = -UNLIMITED;
    float m_dissolve = 0;
    std::optional<Shown> m_shown; // what the renderers were last given; none when some may not have it yet
};

} // namespace vx::game
