#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <map>
#include <vector>

namespace vx::game {

class ActorController;
using ActorList = std::vector<Ref<ActorController>>;

inline constexpr int FRIENDLY_TEAM = 0;
inline constexpr int ENEMY_TEAM = 1;
// No team. Filters read it as "any team".
inline constexpr int NEUTRAL_TEAM = -1;
// Neutral things that the players may shoot.
inline constexpr int NEUTRAL_PLAYER_TARGETABLE_TEAM = -2;

enum class Alignment { Friendly, Enemy, Neutral };

// The actors of one team, in the order they joined, and the team's stance toward the others.
class TeamModel {
public:
    explicit TeamModel(int index) : m_index(index) {}

    int Index() const { return m_index; }
    const ActorList& Actors() const { return m_actors; }
    int ActorsCount() const { return static_cast<int>(m_actors.size()); }
    void AddActor(ActorController& actor);
    void RemoveActor(const ActorController& actor);

    void SetTeamAlignment(int index, Alignment alignment) { m_alignments[index] = alignment; }
    // Friendly toward itself, and neutral toward a team that nothing was said about.
    Alignment GetTeamAlignment(int index) const;

private:
    int m_index;
    ActorList m_actors;
    std::map<int, Alignment> m_alignments;
};

// Every team, in the order of first use. Answers what players and AI ask before they aim: whom can this actor see?
class TeamCollectionModel {
public:
    // Makes the team on first use. The reference holds until Clear.
    TeamModel& GetTeam(int index);
    void Clear() { m_teams.clear(); }
    const std::deque<TeamModel>& TeamsList() const { return m_teams; }
    ActorList AllActors() const;

    // The living enemies that the actor sees, nearest first.
    ActorList TargetActors(const ActorController& actor, bool lineOfSight);
    static ActorList& SortByDistance(ActorList& actors, const ActorController& actor);

private:
    std::deque<TeamModel> m_teams;
};

} // namespace vx::game
