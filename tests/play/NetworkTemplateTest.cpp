/*
 * Takes each name in the network template list through two lives: spawn with a fitting token, run
 * a few frames, destroy, and check that the entity is detached.
 */
#include "game/combat/projectiles/ProjectileController.h"
#include "game/network/NetworkIds.h"
#include "support/MatchTest.h"

namespace vx::game {
namespace {

using NetworkTemplateTest = MatchTest;

// What the game itself would send along with a template of that kind.
Token TokenFor(const GameObject& prefab, ActorController& hero) {
    if (prefab.GetComponent<ProjectileController>()) {
        // The target lies 2 units beyond the spawn point in z, 16 against 14.
        return ProjectileAttachProtocolToken{.actorEntity = hero.Entity(), .targetPosition = {0, 0, 16}};
    }
    return {};
}

TEST_F(NetworkTemplateTest, EveryOneCanBeSpawnedAndRemovedAndComeBackFromThePool) {
    StartMatch();
    for (const std::string_view name : NetworkTemplateIds::NAMES) {
        SCOPED_TRACE(name);
        const auto prefab = Content::FindTemplate(name);
        EXPECT_TRUE(prefab);
        // A missing template is reported and skipped, so the remaining names still get their turn.
        if (!prefab) continue;
        // The second life is the one that can reuse what the first gave back.
        for (int life = 0; life < 2; ++life) {
            const auto entity = Game()
                                    .InstantiateGameObject(*prefab, {3, 0, 14}, {}, TokenFor(*prefab, Hero()))
                                    .GetComponent<NetworkEntity>();
            ASSERT_TRUE(entity->IsAttached());
            StepFrames(5);
            // Some objects may end by themselves within the five frames, so the handle is tested
            // before it is used.
            if (entity && entity->IsAttached()) Game().DestroyGameObject(entity->Object());
            StepFrames(2);
            EXPECT_FALSE(entity && entity->IsAttached());
        }
    }
}

} // namespace
} // namespace vx::game
