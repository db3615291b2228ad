#pragma once

#include <vector>

namespace vx::game {

class XPData;
struct InventoryData;
struct PostMatchPlayerProfileData;

// The items of the finished run, as its result holds them.
const std::vector<InventoryData>& RunLoot();

// Pays a finished run's coins, experience and items into the profile, exactly once however often it is called.
//
// The profile and the owned items are separate files, and the game can be stopped between any two writes. So the first
// write notes in the run's own record what the player had before, and each later step is done only while it is missing.
void BankRun(PostMatchPlayerProfileData& run, const XPData& levels);

} // namespace vx::game
