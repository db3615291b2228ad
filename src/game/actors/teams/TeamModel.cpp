/*
 * Keeps the actors of each team and finds the enemies an actor can aim at. A target query walks
 * the teams that the asker's team holds as enemies, filters their actors through the asker's
 * vision and sorts the rest by distance. Stances are one-sided: how the other team regards the
 * asker is not consulted.
 */
#include "game/actors/teams/TeamModel.h"

#include "game/actors/ActorController.h"

namespace vx::game {

void TeamModel::AddActor(ActorController& actor) { m_actors.push_back(actor); }

void TeamModel::RemoveActor(const ActorController& actor) {
    // Takes out the first match only, so an actor added twice stays in once. An absent actor
    // changes nothing.
    const auto first = std::find(m_actors.begin(), m_actors.end(), &actor);
    if (first != m_actors.end()) m_actors.erase(first);
}

Alignment TeamModel::GetTeamAlignment(int index) const {
    if (index == m_index) return Alignment::Friendly;
    const auto stance = m_alignments.find(index);
    return stance == m_alignments.end() ? Alignment::Neutral : stance->second;
}

TeamModel& TeamCollectionModel::GetTeam(int index) {
    const auto team = std::ranges::find(m_teams, index, &TeamModel::Index);
    // Appending to a deque keeps references to its elements valid, so a team handed out earlier
    // survives this.
    return team == m_teams.end() ? m_teams.emplace_back(index) : *team;
}

ActorList TeamCollectionModel::AllActors() const {
    ActorList actors;
    for (const TeamModel& team : m_teams) actors.insert(actors.end(), team.Actors().begin(), team.Actors().end());
    EraseEmpty(actors);
    return actors;
}

ActorList TeamCollectionModel::TargetActors(const ActorController& actor, bool lineOfSight) {
    const IActorVision* vision = actor.Vision();
    if (!vision) return {};
    const auto isSeen = [&](const ActorController* other) {
        return other && other->IsAlive() && vision->CanSeeActor(*other) &&
               (!lineOfSight || vision->HasLineOfSight(*other));
    };

    ActorList targets;
    // Fetched before the loop, because GetTeam may append a team and that would invalidate the
    // loop's iterators.
    const TeamModel& own = GetTeam(actor.TeamIndex());
    for (const TeamModel& team : m_teams) {
        if (own.GetTeamAlignment(team.Index()) != Alignment::Enemy) continue;
        std::ranges::copy_if(team.Actors(), std::back_inserter(targets), isSeen);
    }
    SortByDistance(targets, actor);
    return targets;
}

ActorList& TeamCollectionModel::SortByDistance(ActorList& actors, const ActorController& actor) {
    const Vec3 origin = actor.Object().Position();
    // Squared lengths sort like lengths: distances 3 and 4 compare as 9 and 16. Ties keep their
    // earlier order.
    std::ranges::stable_sort(actors, {},
                             [&](const auto& other) { return SqrLength(other->Object().Position() - origin); });
    return actors;
}

} // namespace vx::game
