#include "drive/ActorCommands.h"

#include "drive/Screen.h"
#include "drive/TouchCommands.h"
#include "engine/base/Log.h"
#include "engine/replication/Network.h"
#include "game/actors/ActorController.h"
#include "game/ui/controls/FloatingJoystick.h"

namespace vx::game {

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
    m_finger = World::Get<Fingers>().Free();
    World::Get<Fingers>().Down(m_finger, m_center);
}

Thumb::~Thumb() { World::Get<Fingers>().Up(m_finger); }

void Thumb::Push(Vec2 deflection) { World::Get<Fingers>().Move(m_finger, m_center + deflection * m_radius); }

Json DescribeActors() {
    Json actors = Json::List();
    for (const auto& entity : Network::Entities()) {
        const auto actor = entity->GetComponent<ActorController>();
        if (!actor) continue;
        const Vec3 position = actor->Object().Position();
        actors.Add(Json::Object()
                       .Set("name", actor->Object().Name())
                       .Set("team", actor->TeamIndex())
                       .Set("hp", actor->Health())
                       .Set("maxHp", actor->MaxHealth())
                       .Set("position", Json::List().Add(position.x).Add(position.y).Add(position.z))
                       .Set("carrying", actor->TeamIndex() == FRIENDLY_TEAM && !actor->CanPickup())
                       .Set("owned", actor->IsOwner()));
    }
    return actors;
}

void StickCommand(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 deflection{arguments.Number(), arguments.Number()};
    const float seconds = arguments.Number();
    {
        Thumb thumb;
        driver.StepFrame();
        thumb.Push(deflection);
        driver.Step(seconds);
    }
    driver.StepFrame();
}

} // namespace vx::game
