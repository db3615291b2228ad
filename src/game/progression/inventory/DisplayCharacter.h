#pragma once

// Copies of the player's character for the home screens: no entity, no input and no talents, but all of its gear.

namespace vx {
class GameObject;
}

namespace vx::game {

class ActorController;

ActorController& CreateDisplayCharacter(GameObject* parent = nullptr);
// Its gear goes back to the pool.
void DestroyDisplayCharacter(ActorController& character);

} // namespace vx::game
