#include "game/actors/ActorSkin.h"

#include "engine/render/Renderable.h"
#include "engine/scene/Time.h"

namespace vx::game {

constexpr double FLASH_SECONDS = 1;

void ActorSkin::Cover(const GameObject& object) {
    for (const auto& renderer : object.GetComponentsInChildren<Renderable>(Search::IncludeInactive)) {
        m_renderers.push_back(renderer);
    }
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
    Update();
}

void ActorSkin::Flash() { m_hitTime = Time::Now(); }

void ActorSkin::Update() {
    const double sinceHit = Time::Now() - m_hitTime;
    EraseEmpty(m_renderers);
    for (const auto& renderer : m_renderers) {
        renderer->hit = sinceHit < FLASH_SECONDS ? static_cast<float>(sinceHit) : 0;
        renderer->death = m_dissolve;
    }
}

} // namespace vx::game
