#include "game/actors/ActorSkin.h"

#include "engine/render/Renderable.h"
#include "engine/scene/Time.h"

namespace vx::game {

constexpr double FLASH_SECONDS = 1;

void ActorSkin::Cover(const GameObject& object) {
    for (const auto& renderer : object.GetComponentsInChildren<Renderable>(Search::IncludeInactive)) {
        m_renderers.push_back(renderer);
    }
    m_shown.reset();
}

void ActorSkin::Uncover(const GameObject& object) {
    for (const auto& renderer : object.GetComponentsInChildren<Renderable>(Search::IncludeInactive)) {
        renderer->hit = renderer->death = 0;
        std::erase(m_renderers, renderer);
    }
}

void ActorSkin::Reset() {
    m_hitTime = -UNLIMITED;
    m_dissolve = 0;
    m_shown.reset();
    Update();
}

void ActorSkin::Flash() { m_hitTime = Time::Now(); }

// Most actors are neither flashing nor dissolving: writing the same two values into each of their renderers in every
// frame cost a crowded room a cache line for every renderer.
void ActorSkin::Update() {
    const double sinceHit = Time::Now() - m_hitTime;
    const Shown shown{sinceHit < FLASH_SECONDS ? static_cast<float>(sinceHit) : 0, m_dissolve};
    if (std::exchange(m_shown, shown) == shown) return;
    EraseEmpty(m_renderers);
    for (const auto& renderer : m_renderers) {
        renderer->hit = shown.hit;
        renderer->death = shown.death;
    }
}

} // namespace vx::game
