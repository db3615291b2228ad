/*
 * Spawns a blast sphere of the set radius and, if there is a decal prefab, a scorch mark beneath
 * it. Both are made through GameService, and the mark's radius, life and colour travel in its
 * attach token.
 */
#include "game/combat/damage/BlastController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Random.h"
#include "game/flow/GameService.h"
#include "game/network/ProtocolTokens.h"

namespace vx::game {
namespace {

constexpr float DECAL_HEIGHT = 0.0175f;

} // namespace

void BlastController::Describe(TypeBuilder<BlastController>& type) {
    type.Field("m_radius", &BlastController::m_radius)
        .Field("m_blastSphere", &BlastController::m_blastSphere)
        .Field("m_decalColor", &BlastController::m_decalColor)
        .Field("m_decalLifeTime", &BlastController::m_decalLifeTime)
        .Field("m_decalPrefab", &BlastController::m_decalPrefab);
}

// The sphere takes the spawn point's whole rotation; whatever of it must lie on the ground holds itself flat.
void BlastController::Activate(const GameObject& at) {
    const Vec3 position = at.Position();
    // The scale is the diameter, which suits a sphere template one unit across: a radius of 3
    // gives a scale of 6.
    m_gameService->InstantiateGameObject(*m_blastSphere, position, at.Rotation()).SetLocalScale(Vec3(2 * m_radius));
    if (!m_decalPrefab) return;
    // The quarter turn about x lays the mark flat, and the random turn keeps repeated marks from
    // looking alike. The small height lifts it clear of the flattened position.
    m_gameService->InstantiateGameObject(
        *m_decalPrefab, Flat(position) + UP * DECAL_HEIGHT, Euler(90, Random::Range(0.0f, 360.0f), 0),
        DecalAttachProtocolToken{.radius = m_radius, .lifeTime = m_decalLifeTime, .color = m_decalColor});
}

} // namespace vx::game
