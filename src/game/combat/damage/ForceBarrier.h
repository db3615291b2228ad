#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace vx::game {

// Sends a ripple over a barrier from where a shot or an actor strikes it.
class ForceBarrier : public Component, public ICollisionListener {
public:
    static void Describe(TypeBuilder<ForceBarrier>& type);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<GameObject> m_ripplesVfx; // its first child draws the ripple
    float m_rippleDestroyTime = 1;
};

} // namespace vx::game
