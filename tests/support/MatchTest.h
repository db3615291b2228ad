#pragma once

#include "engine/content/Scenes.h"
#include "engine/navigation/Navigation.h"
#include "engine/replication/Network.h"
#include "engine/scene/Layers.h"
#include "game/actors/ActorController.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/network/ProtocolTokens.h"
#include "support/GameTest.h"

namespace vx::game {

// For tests that need a running match: a real session in a small dungeon of the test's own, which takes the place of
// the linear dungeon. The tutorial counts as done.
class MatchTest : public GameTest {
protected:
    static constexpr const char* SCENE = "LinearDungeon";
    // The floor reaches from -6 to 6 in x and from 0 to 18 in z. The player starts at (0, 0, 3).
    static constexpr const char* ONE_ROOM = R"(
        { "base": "@templates/zones/Room", "ZoneController": { "m_zoneType": "SPAWN", "m_zoneID": 0 },
          "children": [{ "base": "@templates/zones/parts/DeadEnd" },
                       { "base": "@templates/zones/parts/DeadEnd", "name": "Top", "position": [0, 0, 18] }] })";

    // Launches the game and plays until the player stands in an active zone and the screen is open.
    void StartMatch(std::string_view zones = ONE_ROOM, int lives = 1) {
        Launch();
        Prepare(zones);
        GameConfiguration configuration(SCENE);
        configuration.SetStartingLives(lives);
        Game().StartGame(configuration, true);
        AwaitMatch();
    }

    // Makes the current game ready to play the zones, which are the entries of a JSON list.
    static void Prepare(std::string_view zones) {
        Content::Replace(fmt::format("scenes/{}", SCENE),
                         fmt::format(R"({{ "objects": [{{ "base": "@templates/game/GameSession",
            "set": {{ "Zones": {{ "children": [{}] }} }} }}] }})",
                                     zones));
        Game().PlayerProfile().m_ftueCompleted = true;
        Game().Initialize();
    }

    void AwaitMatch() {
        const auto isOpen = [&] { return Zones().ActiveZone() && !Do("state")["covered"].Bool(); };
        Tracked listener;
        bool revealed = false;
        Game().StartGameTransitionFinished.Add(&listener, [&] { revealed = true; });
        if (!StepUntil(10, [&] { return revealed && isOpen(); })) Fail("the match did not start");
    }

    static GameService& Game() { return GetService<GameService>(); }
    static ZoneService& Zones() { return GetService<ZoneService>(); }
    static IMatch& Match() { return *Game().Match(); }
    static IMatchPlayer& Player() { return *Match().Player(); }
    static ActorController& Hero() { return *Player().Actor(); }

    // An actor from the network template of that name.
    static ActorController& SpawnEnemy(std::string_view name, Vec3 position, int team = ENEMY_TEAM) {
        const InstantiateActorProtocolToken token{.teamIndex = team,
                                                  .layer = Layers::Index("Enemy"),
                                                  .navAgentTypeId = navigation::FindAgentType("Enemy").value()};
        return *Game()
                    .InstantiateGameObject(*Content::FindTemplate(name), position, {}, token)
                    .GetComponent<ActorController>();
    }

    // Moves the player's actor over the floor at a run. False when something stays in its way.
    bool WalkTo(Vec3 goal) {
        constexpr float STRIDE = 0.15f;
        const auto seconds = Distance(Hero().Object().Position(), goal) / STRIDE * Time::FIXED_STEP + 0.5;
        return StepUntil(seconds, [&] {
            const Ref<ActorController> hero = Game().Match() && Match().Player() ? Player().Actor() : nullptr;
            if (!hero) return true;
            const Vec3 left = Flat(goal - hero->Object().Position());
            hero->Movement()->Move(ClampLength(left, STRIDE));
            return Length(left) < STRIDE;
        });
    }
};

} // namespace vx::game
