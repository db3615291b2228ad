/*
 * Builds the room and the fight, then keeps both going on request. The constructor starts a host
 * game, joins each guest to it as a further game in the same process, and fills the room with
 * actors. Hub() and the Network calls answer for whichever game is current, so the order in which
 * games are made current matters: Upkeep ends on the host, and Fire and Populate rely on that.
 */
#include "Brawl.h"

#include "engine/content/Content.h"
#include "engine/navigation/Navigation.h"
#include "engine/replication/Network.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/flow/GameService.h"
#include "game/network/NetworkService.h"
#include "game/network/ProtocolTokens.h"

namespace vx::bench {
namespace {

using namespace game;

constexpr int PLAYERS = 3;
constexpr float PLENTY = 1000; // hit points
constexpr const char* SCENE = "LinearDungeon";
constexpr std::array ENEMIES{"EnemyBadlander01", "EnemyBadlander02", "EnemyPolice01", "EnemyRobotEasy"};

GameService& Hub() { return GetService<GameService>(); }

// A square floor with a wall around it, and a pillar for every 30 square units.
std::string Room(float side) {
    std::string solids;
    const auto addWall = [&](Vec2 at, Vec2 size) {
        // Each piece starts with a comma because Room puts it after the last fixed child; fmt
        // turns doubled braces into single ones.
        solids +=
            fmt::format(R"(, {{ "layer": "Wall", "position": [{}, 1, {}], "BoxCollider": {{ "size": [{}, 4, {}] }} }})",
                        at.x, at.y, size.x, size.y);
    };
    for (const float edge : {-side / 2, side / 2}) {
        addWall({edge, 0}, {1, side});
        addWall({0, edge}, {side, 1});
    }
    RandomSequence random;
    // A side of 36 gives 43 pillars (30 to 1290, below 1296), and a side of 16 gives 8.
    for (float area = 30; area < side * side; area += 30)
        addWall(Vec2{random.Range(-0.45f, 0.45f), random.Range(-0.45f, 0.45f)} * side, {1, 1});
    return fmt::format(R"({{ "objects": [{{ "base": "@templates/game/GameSession", "set": {{ "Zones": {{ "children": [
        {{ "ZoneController": {{ "m_zoneType": "SPAWN", "m_zoneID": 0 }}, "children": [
          {{ "layer": "NavMesh", "BoxCollider": {{ "size": [{0}, 1, {0}], "center": [0, -0.5, 0] }} }},
          {{ "layer": "Zone", "ZoneBoundingVolumeController": {{}}, "BoxCollider": {{ "size": [{0}, 8, {0}], "trigger": true }} }},
          {{ "layer": "Zone", "PlayerSpawnPlaneController": {{}}, "BoxCollider": {{ "size": [4, 0.1, 1], "trigger": true }} }}
          {1} ] }}] }} }} }}] }})",
                       side, solids);
}

ActorController& SpawnActor(std::string_view name, Vec3 position, int team, const char* layer, const char* agent) {
    const InstantiateActorProtocolToken token{
        .teamIndex = team, .layer = Layers::Index(layer), .navAgentTypeId = navigation::FindAgentType(agent).value()};
    return *Hub()
                .InstantiateGameObject(*Content::FindTemplate(name), position, {}, token)
                .GetComponent<ActorController>();
}

} // namespace

Brawl::Brawl(const Size& size) : m_size(size) {
    Launch({});
    Hub().StartGame(
        GameConfiguration(SCENE, size.guests > 0 ? MatchMode::Server : MatchMode::SinglePlayer, size.guests + 1), true);
    Play(2);
    // Launch asks for port 0, so the port to join is read from the running host. Play has left the
    // host current, so this is its port and not a guest's.
    const std::uint16_t port = Network::Port();
    for (int guest = 0; guest < size.guests; ++guest) Join(port);
    Play(5);
    Populate();
    Play(5);
}

void Brawl::Launch(std::vector<std::string> findHosts) {
    Game& game = m_games.emplace_back();
    Options options = Driver::DefaultOptions();
    options.dataFolder = game.data.Path();
    options.firstScene = "";
    options.port = 0;
    options.findHosts = std::move(findHosts);
    game.driver = std::make_unique<Driver>(options);
    // Host and guest alike get the generated room under the scene's name before StartGame asks for
    // it.
    Content::Replace(fmt::format("scenes/{}", SCENE), Room(m_size.side));
    game.driver->Execute("veteran 0");
    Hub().Initialize();
}

void Brawl::Join(std::uint16_t port) {
    Launch({fmt::format("127.0.0.1:{}", port)});
    const Tracked listener;
    // Added before networking starts, so that no session list is missed. The listener stays in
    // scope through Play below, which steps the host too and so lets it answer.
    GetService<NetworkService>().OnSessionListUpdated.Add(&listener, [](const SessionList& sessions) {
        Hub().StartGame(GameConfiguration(SCENE, MatchMode::Client), false);
        Hub().JoinSession(sessions.begin()->second);
    });
    Hub().StartNetworking(MatchMode::Client);
    Play(5);
}

void Brawl::Populate() {
    // With two guests the loop starts at 3 and adds nobody; with none it adds players 1 and 2
    // beside the host.
    for (int player = m_size.guests + 1; player < PLAYERS; ++player) {
        SpawnActor("Player_Female", RandomPlace(), FRIENDLY_TEAM, "Player", "Humanoid")
            .EquipItem("inv_weapon_assault_rifle");
    }
    // A guest who did not get in shows up here as a missing player.
    if (Count(Hub().ActorsForTeam(FRIENDLY_TEAM)) != PLAYERS) Fail("the players did not all arrive");
    for (int i = 0; i < m_size.enemies; ++i)
        SpawnActor(ENEMIES[i % ENEMIES.size()], RandomPlace(), ENEMY_TEAM, "Enemy", "Enemy");
}

Vec3 Brawl::RandomPlace() const {
    return Vec3{Random::Range(-0.4f, 0.4f), 0, Random::Range(-0.4f, 0.4f)} * m_size.side;
}

int Brawl::Upkeep() {
    // Goes backwards so that the host, at the front, is made current last: the shots counted
    // below, and those that Fire adds next, are then the host's.
    for (auto game = m_games.rbegin(); game != m_games.rend(); ++game) {
        game->driver->App().MakeCurrent();
        for (const auto& actor : Hub().TeamsModel().AllActors()) {
            actor->SetMaxHealth(PLENTY);
            if (actor->Health() < PLENTY / 2) actor->GiveHitPoints(PLENTY);
        }
    }
    const auto isShot = [](const auto& entity) {
        return entity->template GetComponent<ProjectileController>() != nullptr;
    };
    // With 300 wanted and 280 in flight this gives 20. With more in flight than wanted it is
    // negative, and Fire then does nothing.
    return m_size.liveShots - static_cast<int>(std::ranges::count_if(Network::Entities(), isShot));
}

void Brawl::Fire(int shots) {
    // Before Populate has run there are no enemies, so the constructor's first calls to Play fire
    // nothing.
    const ActorList enemies = Hub().ActorsForTeamAlive(ENEMY_TEAM);
    for (; shots > 0 && !enemies.empty(); --shots) {
        ActorController& enemy = *Random::Pick(enemies);
        const Ref<IWeapon> weapon = enemy.GetComponentInChildren<IWeapon>();
        if (!enemy.Weapon()) weapon->Attach(enemy);
        weapon->SetTarget(Random::Pick(Hub().ActorsForTeam(FRIENDLY_TEAM)));
        weapon->Fire();
    }
}

void Brawl::Play(double seconds) {
    for (double time = 0; time < seconds; time += Time::FIXED_STEP) {
        for (Game& game : m_games) game.driver->StepFrame();
        KeepGoing();
    }
}

// Reads the game launched last, which is a guest only if the size asks for guests. That game stays
// current until the next Upkeep goes back to the host.
std::uint64_t Brawl::BytesReceivedByAGuest() {
    m_games.back().driver->App().MakeCurrent();
    return Network::BytesReceived();
}

} // namespace vx::bench
