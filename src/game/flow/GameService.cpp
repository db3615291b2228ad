/*
 * Carries out the session's work for two kinds of objects along one path. Network entities reach
 * InstantiateHook and DestroyHook through the attach and detach events of NetworkService, while
 * pooled objects reach them straight from InstantiateGameObject and DestroyGameObject. The first
 * hook files an actor in m_teams and subscribes to its death, and the handlers pass that on
 * together with m_match. Apart from this, Update checks the energy deadline, and changes to the
 * player's profile are saved where they are made.
 */
#include "game/flow/GameService.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "engine/replication/Network.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/combat/buffs/StatusEffectController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/flow/spawning/Lifetimes.h"
#include "game/network/NetworkService.h"
#include "game/network/ProtocolTokens.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/DynamicMessageController.h"

namespace vx::game {
namespace {

// Unpausing sets the scale to 1, so a different scale from before the pause does not come back. At
// scale 0 the energy tick halts too, because its wait counts game time.
void SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    GetService<MessageService>().BroadcastMessage(Messages::PauseGame{.paused = paused});
}

} // namespace

void GameService::Describe(TypeBuilder<GameService>& type) {
    type.Field("m_statusEffectControllers", &GameService::m_statusEffectControllers)
        .Field("m_configurationData", &GameService::m_configurationData)
        .Field("m_soundClip", &GameService::m_soundClip)
        .Field("m_ftueSpawnBotRoomIndex", &GameService::m_ftueSpawnBotRoomIndex)
        .Field("m_ftueSpecialMoveIndex", &GameService::m_ftueSpecialMoveIndex)
        .Field("m_ftueSpecialGainXPIndex", &GameService::m_ftueSpecialGainXPIndex);
}

void GameService::OnEnable() {
    auto& network = GetService<NetworkService>();
    network.EntityAttached.Add(this, [this](NetworkEntity& entity) { InstantiateHook(entity.Object()); });
    network.EntityDetached.Add(this, [this](NetworkEntity& entity) { DestroyHook(entity.Object()); });
    // The list is turned into a map for lookup by key. emplace refuses a key that is already
    // there, so two effects with one key fail here instead of one hiding the other.
    for (const auto& effect : m_statusEffectControllers) {
        if (!m_statusEffects.emplace(effect->Key(), effect).second)
            Fail("two status effects are \"{}\"", effect->Key());
    }
}

void GameService::Initialize() {
    GetOrCreateController();
    FirstTimeInitialize();
}

void GameService::FirstTimeInitialize() {
    PlayerProfileData& profile = PlayerProfile();
    // A name equal to that of a freshly constructed profile counts as not chosen yet.
    if (profile.m_name == PlayerProfileData().m_name) profile.m_name = Device::Name();
    GetService<PlayerProfileService>().Save(profile);
}

void GameService::Update() {
    PlayerProfileData& profile = PlayerProfile();
    profile.m_energyDeadline.Update();
    // With full energy nothing is given, whatever the deadline says.
    if (profile.m_energyDeadline.HasExpired() && profile.m_energy < PlayerProfileData::MAX_ENERGY) RefreshEnergy();
}

// A deadline that has just run out gives one point; one that ran out long ago gives a point for each period since.
void GameService::RefreshEnergy() {
    PlayerProfileData& profile = PlayerProfile();
    const std::chrono::seconds period(PlayerProfileData::NUM_SECONDS_PER_ENERGY);
    // The division drops the remainder. If a period were 600 seconds, 1500 seconds past the expiry
    // would give 2 points, and 20 seconds would give 0, which the clamp raises to 1.
    const auto periods = (Deadline::Now() - profile.m_energyDeadline.ExpiryDate()) / period;
    const auto points = std::clamp<std::int64_t>(periods, 1, PlayerProfileData::MAX_ENERGY);
    profile.TryAdjustResource(ResourceType::Energy, static_cast<int>(points));
    // The deadline starts again only if there is still energy to refill. Saving afterwards stores
    // the points and the new deadline together.
    if (profile.m_energy < PlayerProfileData::MAX_ENERGY) profile.SetEnergyDeadline();
    GetService<PlayerProfileService>().Save(profile);
    GetService<MessageService>().BroadcastMessage<Messages::EnergyRefreshedMessage>();
}

void GameService::StartGame(const GameConfiguration& configuration, bool startNetworking) {
    // QuitGame leaves this flag set, so a new game has to clear it.
    m_isQuitting = false;
    m_configuration = configuration;
    // The scene is named first, so that it is already set when networking starts.
    GetService<NetworkService>().SetScene(configuration.SceneName());
    if (startNetworking) StartNetworking(configuration.MatchMode());
}

void GameService::StartNetworking(MatchMode mode) {
    switch (mode) {
    case MatchMode::SinglePlayer: return Network::StartSinglePlayer();
    case MatchMode::Server: return Network::StartServer();
    case MatchMode::Client: return Network::StartClient();
    }
}

void GameService::JoinSession(const Session& session) {
    auto& network = GetService<NetworkService>();
    Network::Join(session, ConnectProtocolToken{network.Name()});
    network.SetConnecting(true);
}

void GameService::QuitGame() {
    if (const auto banners = InterfaceBanners()) banners->ClearMessageQueue();
    if (!Network::IsRunning()) return;
    // The flag goes up before the shutdown, so that code that runs during it can already see
    // IsQuitting. If no network is running, the flag stays as it was and only the banners are
    // cleared.
    m_isQuitting = true;
    Network::Shutdown();
}

Ref<GameModeDefinition> GameService::DefinitionWithKey(std::string_view key) const {
    for (const auto& definition : m_configurationData) {
        if (definition->Key() == key) return definition;
    }
    return {};
}

// Compares the scene in the default configuration of each mode, not the one in m_configuration. If
// two modes share a scene, the first in the list wins.
Ref<GameModeDefinition> GameService::DefinitionOfScene(std::string_view sceneName) const {
    for (const auto& definition : m_configurationData) {
        if (definition->DefaultConfiguration().SceneName() == sceneName) return definition;
    }
    return {};
}

GameObject& GameService::InstantiateGameObject(const GameObject& prefab, Vec3 position, Quat rotation,
                                               Token attachToken) {
    // An entity's hooks run on every peer, as it attaches and detaches.
    if (prefab.GetComponent<NetworkEntity>()) {
        return Network::Instantiate(prefab, position, rotation, std::move(attachToken));
    }
    GameObject& instance = m_prefabPool.Instantiate(prefab, position, rotation);
    InstantiateHook(instance);
    return instance;
}

// This path does not go through InstantiateHook, so an actor made here is not filed under a team
// or announced by ActorCreated.
GameObject& GameService::InstantiateGameObject(const GameObject& prefab, GameObject& parent) {
    return m_prefabPool.InstantiateInPlace(prefab, parent);
}

void GameService::DestroyGameObject(GameObject& object, Token detachToken) {
    // An entity returns here without the hook, which follows from its detach event. Calling it
    // here as well would run it twice.
    if (object.GetComponent<NetworkEntity>()) return Network::Destroy(object, std::move(detachToken));
    // The hook comes before the pool takes the object back, so that listeners still meet it in
    // use.
    DestroyHook(object);
    m_prefabPool.Destroy(object);
}

void GameService::ReturnToPool(GameObject& object) {
    ObjectLeaving(object);
    m_prefabPool.Destroy(object);
}

void GameService::InstantiateHook(GameObject& object) {
    const auto actor = object.GetComponent<ActorController>();
    if (!actor) return;
    // The actor joins its team before ActorCreated goes out, so a listener already finds it in
    // ActorsForTeam. With AddUnique, a pooled actor that comes through again does not gain a
    // second subscription.
    m_teams.GetTeam(actor->TeamIndex()).AddActor(*actor);
    ActorCreated(*actor);
    actor->Killed.AddUnique(this, &GameService::OnActorKilled);
    actor->Destroyed.AddUnique(this, &GameService::OnActorDestroyed);
}

void GameService::DestroyHook(GameObject& object) {
    if (const auto lifetime = object.GetComponent<LifetimeController>()) lifetime->InvokeDestroyed();
    if (const auto actor = object.GetComponent<ActorController>()) actor->Destroyed.RemoveAll(this);
    ObjectLeaving(object);
}

void GameService::OnActorKilled(ActorController& actor, DestroyActorReason reason) {
    // A dead actor says so again when it detaches.
    actor.Killed.RemoveAll(this);
    // A listener that fails must not leave the dead in their team, or the room would never open.
    Guarded(actor, [&] { ActorKilled(m_match, actor, reason); });
    // The actor leaves its team after the listeners have run, so they still find it there.
    TeamModel& team = m_teams.GetTeam(actor.TeamIndex());
    team.RemoveActor(actor);
    // With two enemies, the first death leaves a count of 1 and nothing is sent; the second leaves
    // 0 and sends TeamKilled. An actor that goes for another reason than Killed does not send it,
    // even as the last one.
    if (reason == DestroyActorReason::Killed && team.ActorsCount() == 0) TeamKilled(m_match, team.Index());
}

void GameService::OnActorDestroyed(ActorController& actor, DestroyActorReason reason) {
    ActorDestroyed(m_match, actor, reason);
}

const ActorList& GameService::ActorsForTeam(int team) { return m_teams.GetTeam(team).Actors(); }

ActorList GameService::ActorsForTeamAlive(int team) {
    // Works on a copy, so the team's own list keeps its dead and empty entries.
    ActorList actors = ActorsForTeam(team);
    std::erase_if(actors, [](const auto& actor) { return !actor || !actor->IsAlive(); });
    return actors;
}

ActorList GameService::TargetActors(ActorController& actor, bool lineOfSight) {
    return m_teams.TargetActors(actor, lineOfSight);
}

void GameService::SortByDistance(ActorList& actors, const ActorController& actor) {
    TeamCollectionModel::SortByDistance(actors, actor);
}

void GameService::DestroyAllEnemies() {
    // Kill can lead to OnActorKilled, which takes the actor out of its team. The loop therefore
    // runs over the copy from ActorsForTeamAlive and not over the team's own list.
    for (const auto& enemy : ActorsForTeamAlive(ENEMY_TEAM)) enemy->Kill();
}

void GameService::AttachAllActorInput() {
    for (const auto& actor : m_teams.AllActors()) actor->AttachInput();
}

void GameService::DetachAllActorInput() {
    for (const auto& actor : m_teams.AllActors()) actor->DetachInput();
}

void GameService::AttachActorJoystickInput() {
    // Call this during a match that has a player, since both are used untested. The actor and its
    // input may be missing, and then nothing happens. DetachActorJoystickInput has the same
    // conditions.
    const auto actor = m_match->Player()->Actor();
    if (actor && actor->Input()) actor->Input()->AttachActorInput(*actor);
}

void GameService::DetachActorJoystickInput() {
    const auto actor = m_match->Player()->Actor();
    if (actor && actor->Input()) actor->Input()->DetachActorInput();
}

Ref<ActorController> GameService::LocalPlayerActor() const {
    return m_match && m_match->Player() ? m_match->Player()->Actor() : nullptr;
}

void GameService::PauseGame() { SetPaused(true); }

void GameService::UnpauseGame() { SetPaused(false); }

void GameService::PlayGameBGMMusic() {
    // Without a clip nothing starts, and music that is already playing goes on.
    if (m_soundClip) GetService<AudioService>().PlayBGM(m_soundClip, MUSIC_VOLUME);
}

void GameService::StopGameBGM() { GetService<AudioService>().StopBGM(); }

StatusEffectController& GameService::GetStatusEffect(std::string_view key) const {
    const Ref<StatusEffectController> effect = FindStatusEffect(key);
    if (!effect) Fail("there is no status effect \"{}\"", key);
    return *effect;
}

Ref<StatusEffectController> GameService::FindStatusEffect(std::string_view key) const {
    // The map compares with std::less<>, so a string_view is looked up without building a
    // std::string.
    const auto found = m_statusEffects.find(key);
    return found == m_statusEffects.end() ? nullptr : found->second;
}

IMatchDataProvider& GameService::MatchDataProvider() {
    return GetService<PlayerProfileService>().Load<MatchProfileData>();
}

// RefreshEnergy and FirstTimeInitialize change the profile through this reference and then pass it
// to Save.
PlayerProfileData& GameService::PlayerProfile() { return GetService<PlayerProfileService>().Load<PlayerProfileData>(); }

} // namespace vx::game
