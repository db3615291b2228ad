/*
 * Fills in the defaults of a floating text, counts down its delay and sends the finished event
 * through its entity.
 */
#include "game/ui/actorhud/FloatingTextBuilder.h"

#include "engine/replication/NetworkEntity.h"
#include "engine/ui/Canvas.h"

namespace vx::game {

float FloatingTextBuilder::DefaultSpeed() {
    constexpr float BASE_SPEED = 100;
    constexpr float DEFAULT_SCREEN_HEIGHT = 1080;
    // Keeps the speed in proportion to the screen: 100 at a height of 1080, 200 at 2160.
    return Canvas::ScreenSize().y * BASE_SPEED / DEFAULT_SCREEN_HEIGHT;
}

FloatingTextBuilder::FloatingTextBuilder(NetworkEntity& entity)
    : m_entity(entity),
      m_event{.speed = DefaultSpeed(),
              .duration = 1,
              .normalizedFadeTime = 0.2f,
              .rotateZ = true,
              .scale = Vec3(2),
              .colour = vx::Color{}} {}

bool FloatingTextBuilder::Wait(float seconds) {
    m_delay -= seconds;
    // With 0.1 seconds a call, a delayed text is due on the third, when 0.25 has fallen below
    // zero.
    return m_queue == FloatingTextQueue::Immediate || m_delay <= 0;
}

void FloatingTextBuilder::Build() const { m_entity->Send(m_event); }

} // namespace vx::game
