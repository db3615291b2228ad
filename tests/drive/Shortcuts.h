#pragma once

// Commands that skip what a player would have to go through first.

#include "drive/Driver.h"

namespace vx::game {

// Goes straight into a dungeon, alone, past the front end and its price.
void StartCommand(Driver& driver, Arguments& arguments, Json& answer);
// Saves the profile of someone who has unlocked everything and earned a share (0 to 1) of all talents and gear.
void VeteranCommand(Driver& driver, Arguments& arguments, Json& answer);
// Kills the local player.
void FallCommand(Driver& driver, Arguments& arguments, Json& answer);

} // namespace vx::game
