/*
 * Keeps a snapshot of nearby threats and rates points against it. Look sets the last snapshot
 * aside and builds a new one, while See compares the two to find each thing's velocity and how
 * long it has been watched. At only reads the result, so it can be asked about many points and
 * moments between looks.
 */
#include "drive/bot/Dangers.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/ActorController.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/flow/GameService.h"
#include "game/flow/hazards/HazardComponent.h"

namespace vx::game {
namespace {

constexpr float REACTION_SECONDS = 0.25f;
constexpr float BODY_RADIUS = 0.45f;
constexpr float SAFE_GAP = 0.45f;
constexpr float ARMS_LENGTH = 0.9f;
constexpr float FASTEST = 40; // anything faster was put somewhere else, such as a pooled shot

bool IsWarningMark(const SpriteRenderer& sprite) {
    return sprite.IsEnabled() && sprite.shape == Shape::Zone && sprite.color.r > 2 * sprite.color.b;
}

} // namespace

void Dangers::Look(float secondsSinceLastLook) {
    m_interval = secondsSinceLastLook;
    m_before = std::exchange(m_now, {});
    for (const auto& shot : FindComponents<ProjectileController>()) {
        // A shot without an actor still counts as a danger.
        if (shot->Actor() && shot->Actor()->TeamIndex() == FRIENDLY_TEAM) continue;
        if (const auto collider = shot->GetComponent<Collider>()) See(shot->Object(), collider->WorldSolid(), 1);
    }
    for (const auto& enemy : GetService<GameService>().ActorsForTeamAlive(ENEMY_TEAM)) {
        Solid reach = enemy->Collider()->WorldSolid();
        reach.radius += ARMS_LENGTH;
        See(enemy->Object(), reach, 0.4f);
    }
    for (const auto& hazard : FindComponents<HazardComponent>()) {
        const auto collider = hazard->GetComponent<Collider>();
        // A hazard left out of one look must be noticed afresh when it returns.
        if (collider && collider->IsEnabled() && hazard->Hurts(FRIENDLY_TEAM))
            See(hazard->Object(), collider->WorldSolid(), 1);
    }
    for (const auto& mark : FindComponents<SpriteRenderer>()) {
        if (IsWarningMark(*mark))
            See(mark->Object(), Solid::Sphere(mark->Object().Position(), mark->WorldBounds().Size().x / 2), 1);
    }
}

void Dangers::See(const GameObject& object, const Solid& solid, float weight) {
    Danger& danger = m_now[&object] = {.solid = solid, .weight = weight};
    const auto before = m_before.find(&object);
    if (before == m_before.end()) return;
    const Vec3 velocity = Flat(solid.center - before->second.solid.center) / m_interval;
    // After such a jump the entry keeps zero velocity and zero seconds seen, so At ignores it
    // until it has been watched for long enough again.
    if (Length(velocity) > FASTEST) return;
    danger.velocity = velocity;
    danger.secondsSeen = before->second.secondsSeen + m_interval;
}

float Dangers::At(Vec3 point, float seconds) const {
    float worst = 0;
    for (const auto& [object, danger] : m_now) {
        if (danger.secondsSeen < REACTION_SECONDS) continue;
        // Moving the point back by the danger's travel gives the same gap as moving the solid
        // forward. Taking the solid's height leaves only the distance across the floor.
        const Vec3 level = Flat(point - danger.velocity * seconds) + UP * danger.solid.center.y;
        const float gap = Distance(danger.solid.ClosestPoint(level), level) - BODY_RADIUS;
        // The full weight applies at a gap of -0.225 and nothing from 0.45 on; halfway, at 0.1125,
        // an enemy of weight 0.4 rates 0.2.
        worst = std::max(worst, danger.weight * (1 - InverseLerp(-BODY_RADIUS / 2, SAFE_GAP, gap)));
    }
    return worst;
}

} // namespace vx::game
