#include "drive/bot/Errands.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/ActorController.h"
#include "game/actors/carried/ActorPickupController.h"
#include "game/actors/carried/BombPickupController.h"
#include "game/combat/pickups/ActorPickupTimeController.h"
#include "game/flow/GameService.h"
#include "game/flow/scripting/KeyLocks.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/progression/merchant/SupplyDrop.h"

namespace vx::game {
namespace {

constexpr float SHOOTING_RANGE = 11;
constexpr float PATIENCE_SECONDS = 15;
constexpr float WITHIN_REACH = 1.5f;

bool HasClearShot(const ActorController& hero, const ActorController& target) {
    const Vec3 way = Flat(target.Object().Position() - hero.Object().Position());
    const Solid shot = Solid::Sphere(hero.Object().Position() + UP, 0.25f);
    return Length(way) < SHOOTING_RANGE && !physics::Cast(shot, way, Length(way) - 0.5f, {LayerMask::Of({"Wall"})});
}

// The player's weapon picks the nearest target in sight by itself, so that is the one that has to be hittable.
bool CanShootFromHere(ActorController& hero) {
    const ActorList inSight = GetService<GameService>().TargetActors(hero, true);
    return !inSight.empty() && HasClearShot(hero, *inSight.front());
}

Ref<ActorController> NearestFoe(const ActorController& hero) {
    GameService& game = GetService<GameService>();
    ActorList foes = game.ActorsForTeamAlive(ENEMY_TEAM);
    game.SortByDistance(foes, hero);
    return foes.empty() ? nullptr : foes.front();
}

bool IsWellInside(const ZoneController& zone, Vec3 point) {
    const Bounds box = zone.BoundingVolume().Collider().WorldBounds();
    return Bounds{box.min + Vec3(1, -1, 1), box.max - Vec3(1, -1, 1)}.Contains(point);
}

// Where the way on foot towards the middle of a room ends, if that is well inside it.
std::optional<Vec3> WayInto(const ActorController& hero, const ZoneController& room) {
    const NavPath way = WayTo(hero.Object().Position(), room.Center());
    if (way.corners.empty() || !IsWellInside(room, way.corners.back())) return std::nullopt;
    return way.corners.back();
}

// The floor nearest to the middle of a force field may be on its far side.
Vec3 PlaceToStand(const ActorController& hero, const GameObject& thing) {
    constexpr float BEFORE_A_LOCK = 0.9f;
    const float gap = thing.GetComponent<KeyColliderTrigger>() ? BEFORE_A_LOCK : 0;
    return MoveTowards(thing.Position(), hero.Object().Position(), gap);
}

} // namespace

NavPath WayTo(Vec3 from, Vec3 to) {
    return navigation::FindPath(Flat(from), Flat(to), {.agentType = navigation::FindAgentType("Humanoid").value()});
}

std::optional<Vec3> Errands::Goal(ActorController& hero, float secondsSinceLastGoal) {
    NoteRoom();
    if (const auto foe = NearestFoe(hero)) {
        if (CanShootFromHere(hero) && !AreShotsWasted(secondsSinceLastGoal)) return std::nullopt;
        return foe->Object().Position();
    }
    if (const auto thing = ThingToVisit(hero)) {
        m_secondsSpentOn[thing] += secondsSinceLastGoal;
        if (thing->GetComponent<ActorController>() && CanShootFromHere(hero)) return std::nullopt;
        return PlaceToStand(hero, *thing);
    }
    if (const auto next = NextRoom(hero)) return next;
    return IntoRoom(hero);
}

// Shots may graze a corner that the eye sees past. After a while without a hit, it takes a few steps.
bool Errands::AreShotsWasted(float seconds) {
    constexpr float PATIENCE = 3, STEPPING = 0.5f;
    float health = 0;
    for (const auto& foe : GetService<GameService>().ActorsForTeamAlive(ENEMY_TEAM)) health += foe->Health();
    const bool hit = std::exchange(m_foesHealth, health) != health;
    m_secondsWithoutAHit = hit ? 0 : Repeat(m_secondsWithoutAHit + seconds, PATIENCE + STEPPING);
    return m_secondsWithoutAHit > PATIENCE;
}

void Errands::NoteRoom() {
    const Ref<ZoneController> room = GetService<ZoneService>().CurrentZone();
    if (std::exchange(m_room, room) == room) return;
    ++m_visits[room];
    m_secondsSpentOn.clear();
}

bool Errands::IsWorthAVisit(const ActorController& hero, const GameObject& thing) const {
    const auto spent = m_secondsSpentOn.find(&thing);
    if (spent != m_secondsSpentOn.end() && spent->second > PATIENCE_SECONDS) return false;
    const NavPath way = WayTo(hero.Object().Position(), PlaceToStand(hero, thing));
    return !way.corners.empty() && Length(Flat(way.corners.back() - thing.Position())) < WITHIN_REACH;
}

Ref<GameObject> Errands::ThingToVisit(const ActorController& hero) const {
    std::vector<Ref<GameObject>> things;
    const auto isHere = [&](const Component& thing) {
        return m_room && IsWellInside(*m_room, Flat(thing.Object().Position()));
    };
    for (const auto& thing : FindComponents<Component>()) {
        const auto* actor = thing->As<ActorController>();
        const auto* pickup = thing->As<ActorPickupTimeController>();
        const bool isChest = actor && actor->IsAlive() && actor->Type() == EnemyType::Chest;
        const bool isLoose = pickup && !pickup->IsTaken() && !thing->As<BombPickupController>();
        const bool isKey = isLoose && thing->As<ActorPickupController>();
        const bool isStation = thing->As<ShopSupplyDropController>();
        const bool isLock = thing->As<KeyColliderTrigger>() && hero.GetComponentInChildren<IKey>();
        const bool wanted =
            isKey ? hero.CanPickup() && !m_leavesKeys : isLock || ((isChest || isLoose || isStation) && isHere(*thing));
        if (wanted && IsWorthAVisit(hero, thing->Object())) things.emplace_back(thing->Object());
    }
    const auto distance = [&](const GameObject* thing) {
        return Distance(thing->Position(), hero.Object().Position());
    };
    return things.empty() ? nullptr : std::ranges::min(things, {}, distance);
}

// The least visited room that can be walked to. Bots on other peers come to the same choice.
std::optional<Vec3> Errands::NextRoom(const ActorController& hero) const {
    std::optional<Vec3> best;
    int fewestVisits = std::numeric_limits<int>::max();
    for (const auto& zone : GetService<ZoneService>().Zones()) {
        const int visits = m_visits.contains(zone) ? m_visits.at(zone) : 0;
        if (zone == m_room || visits >= fewestVisits) continue;
        const std::optional<Vec3> end = WayInto(hero, *zone);
        if (!end) continue;
        best = end;
        fewestVisits = visits;
    }
    return best;
}

// A room counts only those who stand wholly inside it, and each peer counts for itself: over a slow link, one peer may
// have seen everyone inside at a moment when another did not. Where there is nowhere else to go, a player steps on in.
std::optional<Vec3> Errands::IntoRoom(const ActorController& hero) const {
    if (!m_room || IsWellInside(*m_room, hero.Object().Position())) return std::nullopt;
    return WayInto(hero, *m_room);
}

} // namespace vx::game
