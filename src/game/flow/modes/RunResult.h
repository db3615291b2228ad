#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace vx::game {

class ActorController;
class IMatchPlayer;
class MatchController;
class SaveGameModeFeature;
class ZoneController;
enum class DestroyActorReason;

// What a run leaves behind: the result that the results screen banks, written as soon as it is known, and the analytics
// of the run's start and end. For as long as it exists it follows the match, the zones and the local player's deaths.
class RunResult : public Tracked {
public:
    RunResult(MatchController& match, IMatchPlayer& player, const SaveGameModeFeature& save);

    // The end of the match, whoever won it: what is still on its way to a counter is counted, and the result written.
    // A run that its player quit banks its coins and experience, but none of the items found in it.
    void Record(int winningTeam, bool quit);

private:
    void OnMatchStarted();
    void OnCurrentZoneChanged(ZoneController& zone);
    void OnPlayerActorKilled(ActorController& actor, DestroyActorReason reason);
    void Write(int winningTeam, bool quit = false);

    Ref<MatchController> m_match;
    Ref<IMatchPlayer> m_player;
    Ref<const SaveGameModeFeature> m_save;
    std::string m_level = "start"; // the name of the zone that was active last
};

} // namespace vx::game
