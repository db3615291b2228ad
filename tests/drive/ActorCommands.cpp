/*
 * Drives the hero through the on-screen stick, as a finger would, and describes actors and keys
 * for the driver's answers. A Thumb presses the stick when it is made and lets go when it is
 * destroyed. Commands therefore keep it in an inner block and step one more frame afterwards, so
 * that the game sees the release.
 */
#include "drive/ActorCommands.h"

#include "drive/Screen.h"
#include "drive/TouchCommands.h"
#include "drive/bot/Errands.h"
#include "engine/base/Log.h"
#include "engine/replication/Network.h"
#include "game/actors/ActorController.h"
#include "game/actors/carried/ActorPickupController.h"
#include "game/flow/GameService.h"
#include "game/ui/controls/FloatingJoystick.h"

namespace vx::game {

// Asks for the same things that the constructor insists on, but answers instead of throwing.
bool Thumb::HasStick() {
    const auto joystick = FindComponent<FloatingJoystick>();
    const auto target = joystick ? FindTarget(joystick->Object().Name()) : std::nullopt;
    return target && !target->coveredBy;
}

Thumb::Thumb() {
    const auto joystick = FindComponent<FloatingJoystick>();
    if (!joystick) Fail("there is no joystick");
    const auto target = FindTarget(joystick->Object().Name());
    if (!target) Fail("the joystick is hidden");
    if (target->coveredBy) Fail("the joystick is covered by {}", target->coveredBy->Path());
    m_center = target->point;
    m_radius = joystick->Radius();
    // A finger is taken only after every check has passed. The destructor does not run for a
    // constructor that throws, so a finger put down earlier would stay down.
    m_finger = World::Get<Fingers>().Free();
    World::Get<Fingers>().Down(m_finger, m_center);
}

Thumb::~Thumb() { World::Get<Fingers>().Up(m_finger); }

// Measured from where the finger landed: with a radius of 80, a deflection of 0.5 puts it 40 away
// from there.
void Thumb::Push(Vec2 deflection) { World::Get<Fingers>().Move(m_finger, m_center + deflection * m_radius); }

// The stick squares each axis, and is at full speed half way out.
void Thumb::Head(Vec3 heading) {
    // The root undoes the squaring, or diagonals would bend towards the longer axis. Heading (0.6,
    // 0.8) gives a push of about (0.39, 0.45), whose squares, 0.15 and 0.2, are again as 0.6 to
    // 0.8.
    const Vec2 wanted(heading.x, heading.z);
    Push(glm::sign(wanted) * glm::sqrt(glm::abs(wanted)) * 0.5f);
}

Json DescribeActors() {
    Json actors = Json::List();
    for (const auto& entity : Network::Entities()) {
        const auto actor = entity->GetComponent<ActorController>();
        if (!actor) continue;
        const Vec3 position = actor->Object().Position();
        actors.Add(Json::Object()
                       .Set("name", actor->Object().Name())
                       .Set("id", static_cast<std::int64_t>(actor->Entity().Id()))
                       .Set("team", actor->TeamIndex())
                       .Set("hp", actor->Health())
                       .Set("maxHp", actor->MaxHealth())
                       .Set("position", Json::List().Add(position.x).Add(position.y).Add(position.z))
                       .Set("carrying", actor->TeamIndex() == FRIENDLY_TEAM && !actor->CanPickup())
                       .Set("owned", actor->IsOwner()));
    }
    return actors;
}

// A key hangs from whoever carries it, as this peer shows it.
Json DescribeKeys() {
    Json keys = Json::List();
    for (const auto& key : FindComponents<ActorPickupController>()) {
        const Ref<NetworkEntity> entity = key->Entity();
        if (!entity) continue;
        const Vec3 position = key->Object().Position();
        // A key that lies free has no actor above it, and its carrier is then null in the answer.
        const Ref<ActorController> carrier = key->Object().GetComponentInParent<ActorController>();
        keys.Add(Json::Object()
                     .Set("id", static_cast<std::int64_t>(entity->Id()))
                     .Set("position", Json::List().Add(position.x).Add(position.y).Add(position.z))
                     .Set("carrier", carrier ? Json(static_cast<std::int64_t>(carrier->Entity().Id())) : Json()));
    }
    return keys;
}

void StickCommand(Driver& driver, Arguments& arguments, Json&) {
    // Braces make the two reads happen from left to right, which parentheses would not guarantee.
    const Vec2 deflection{arguments.Number(), arguments.Number()};
    const float seconds = arguments.Number();
    {
        Thumb thumb;
        // Lets the game see the press at the centre before the finger moves off it.
        driver.StepFrame();
        thumb.Push(deflection);
        driver.Step(seconds);
    }
    driver.StepFrame();
}

// Along the way on foot, corner by corner, as a player steers round what is in the way.
void WalkCommand(Driver& driver, Arguments& arguments, Json&) {
    constexpr float ARRIVED = 0.25f;
    // The height is zero because the distance to the goal is measured on the flat ground.
    const Vec3 goal{arguments.Number(), 0, arguments.Number()};
    const float seconds = arguments.Number();
    // Looked up anew at each check, as the hero may die on the way. Fail then throws through the
    // loop, and the Thumb still lifts its finger.
    const auto hero = [] {
        const Ref<ActorController> actor = GetService<GameService>().LocalPlayerActor();
        if (!actor || !actor->IsAlive()) Fail("there is no hero to walk");
        return actor;
    };
    bool arrived = false;
    {
        Thumb thumb;
        driver.StepFrame();
        // The condition does the steering too: each check that finds the hero short of the goal
        // aims the stick for the next frame, along a newly found way.
        arrived = driver.StepUntil(seconds, [&] {
            const Vec3 here = Flat(hero()->Object().Position());
            if (Distance(here, goal) < ARRIVED) return true;
            const NavPath way = WayTo(here, goal);
            // The first corner is where the hero stands, so the second is the one to head for.
            // With fewer than two corners he goes straight for the goal.
            const Vec3 heading = Normalized(Flat(way.corners.size() > 1 ? way.corners[1] : goal) - here);
            thumb.Head(heading);
            return false;
        });
    }
    driver.StepFrame();
    const Vec3 here = hero()->Object().Position();
    if (!arrived) Fail("the hero stopped at ({:.2f}, {:.2f}), short of the goal", here.x, here.z);
}

} // namespace vx::game
