/*
 * Turns match and zone events into banners, widget cues and a sound. A zone that becomes active
 * resets the perfect flag and has its events subscribed to; its activation starts a routine that
 * waits for enemies and then announces them. Kills in between show the new count or play the clear
 * sound, and completion shows the result. The opening banner comes from one of two triggers, and
 * its callback reveals the other widgets. AttachPlayer and AttachZone each have a detaching
 * counterpart that removes their listeners.
 */
#include "game/ui/hud/HUDEnemiesRemainingGuide.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/network/ProtocolTokens.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {
namespace {

using enum DynamicMessageType;

// Enemies that the host creates together may reach a client a few frames apart.
constexpr float ARRIVAL_SECONDS = 0.25f;

DynamicMessageController& Banners() { return *InterfaceBanners(); }

// Counts afresh on every call instead of keeping a tally, so arrivals and deaths need no
// bookkeeping. Empty entries and actors that are dead but still listed are skipped.
int LivingEnemies() {
    const ActorList& enemies = GetService<GameService>().ActorsForTeam(ENEMY_TEAM);
    return static_cast<int>(
        std::ranges::count_if(enemies, [](const auto& enemy) { return enemy && enemy->IsAlive(); }));
}

// Passed as the callback of the opening banner, so these widgets get their cues from that banner
// and not from the HUD being attached.
void RevealWidgets(DynamicMessageEntry&) {
    using namespace cue;
    for (const auto name : {DUNGEON_GUIDE, COINS, ADVENTURE_COINS, SPECIAL_BUTTON, JOYSTICK, TUTORIAL_TEXT}) {
        Broadcast(name);
    }
    // The shop kill bar gets its cue only if the profile has m_ftueCompleted set.
    if (GetService<GameService>().PlayerProfile().m_ftueCompleted) Broadcast(SHOP_KILL_BAR);
}

// Has two callers: the end of the start transition in single player, and the PLAYERS_READY
// message.
void StartAdventure() { Banners().ShowMessage(ADVENTURE_STARTED, 0, {}, RevealWidgets); }

} // namespace

void EnemiesRemainingDynamicMessageEntry::Describe(TypeBuilder<EnemiesRemainingDynamicMessageEntry>& type) {
    using Self = EnemiesRemainingDynamicMessageEntry;
    type.Base<DynamicMessageEntry>()
        .Field("m_enemiesRemainingText", &Self::m_enemiesRemainingText)
        .Field("m_zoneText", &Self::m_zoneText)
        .Field("m_zoneNumberText", &Self::m_zoneNumberText);
}

void EnemiesRemainingDynamicMessageEntry::Fill(int enemies, int zoneID) {
    m_enemiesRemainingText->SetText(std::to_string(enemies));
    // A banner without a zone number label shows the count alone. This one check covers both zone
    // labels, so a banner must have both of them or neither.
    if (!m_zoneNumberText) return;
    const bool numbered = zoneID != NO_ZONE_ID;
    // Without a zone both labels are emptied rather than left with their earlier text. Zone 3
    // gives "ZONE" and "3".
    m_zoneText->SetText(numbered ? "ZONE" : "");
    m_zoneNumberText->SetText(numbered ? std::to_string(zoneID) : "");
}

void HUDEnemiesRemainingGuide::Describe(TypeBuilder<HUDEnemiesRemainingGuide>& type) {
    type.Field("m_levelClearedAudioClip", &HUDEnemiesRemainingGuide::m_levelClearedAudioClip);
}

void HUDEnemiesRemainingGuide::AttachPlayer(IMatchPlayer& player) {
    // The actor may exist before the HUD is attached, in which case ActorCreated has already fired
    // for it. Later actors come through the event.
    if (player.Actor()) WatchHitPoints(*player.Actor());
    player.ActorCreated.Add(this, &HUDEnemiesRemainingGuide::WatchHitPoints);
    // A dead actor is no longer watched. Its successor is picked up through ActorCreated.
    player.ActorKilled.Add(this, [this](ActorController& actor, auto) { actor.HitPointsChanged.RemoveAll(this); });
    m_gameService->StartGameTransitionFinished.Add(this, &HUDEnemiesRemainingGuide::OnStartGameTransitionFinished);
    GetService<MessageService>().RegisterListener(this, &HUDEnemiesRemainingGuide::OnTransition);
}

void HUDEnemiesRemainingGuide::DetachPlayer(IMatchPlayer& player) {
    if (player.Actor()) player.Actor()->HitPointsChanged.RemoveAll(this);
    player.ActorCreated.RemoveAll(this);
    player.ActorKilled.RemoveAll(this);
    m_gameService->StartGameTransitionFinished.RemoveAll(this);
    GetService<MessageService>().UnregisterListeners(this);
}

void HUDEnemiesRemainingGuide::AttachZone(ZoneGameModeFeature&) {
    GetService<ZoneService>().ActiveZoneChanged.Add(this, &HUDEnemiesRemainingGuide::OnActiveZoneChanged);
    // This event reports actors of every team and every way of being removed, so OnActorKilled
    // does the filtering.
    m_gameService->ActorKilled.Add(this, &HUDEnemiesRemainingGuide::OnActorKilled);
}

void HUDEnemiesRemainingGuide::DetachZone(ZoneGameModeFeature&) {
    GetService<ZoneService>().ActiveZoneChanged.RemoveAll(this);
    m_gameService->ActorKilled.RemoveAll(this);
}

void HUDEnemiesRemainingGuide::WatchHitPoints(ActorController& actor) {
    // An actor may be reported more than once; AddUnique keeps it to a single listener.
    actor.HitPointsChanged.AddUnique(this, &HUDEnemiesRemainingGuide::OnHitPointsChanged);
}

// A new actor's first hit points, and a change of the maximum alone, spoil nothing.
void HUDEnemiesRemainingGuide::OnHitPointsChanged(float current, float previous, float) {
    // Going from 0 to 100 keeps the flag, because the previous value is 0. Going from 100 to 80
    // clears it, and it stays cleared until OnActiveZoneChanged sets it for the next zone.
    if (previous > 0 && current != previous) m_perfectStage = false;
}

void HUDEnemiesRemainingGuide::OnStartGameTransitionFinished() {
    // The listener removes itself, so the opening is started at most once from here for each
    // attachment.
    m_gameService->StartGameTransitionFinished.RemoveAll(this);
    // A networked match waits for PLAYERS_READY instead, which HUDWaitingForPlayers broadcasts
    // after its own last banner.
    if (Network::IsSinglePlayer()) StartAdventure();
}

void HUDEnemiesRemainingGuide::OnTransition(const Messages::UITransitionMessage& message) {
    if (message.componentName == cue::PLAYERS_READY) StartAdventure();
}

void HUDEnemiesRemainingGuide::OnActiveZoneChanged(ZoneController& zone) {
    m_zoneController = zone;
    m_perfectStage = true;
    // The routine of the previous zone may still be waiting for enemies. Left running, it would
    // wake up for those of the new zone and announce them a second time.
    m_announcement.Stop();
    // A zone can become active again before its handlers have removed themselves; AddUnique keeps
    // one of each.
    zone.ActivatedEvent.AddUnique(this, &HUDEnemiesRemainingGuide::OnZoneActivated);
    zone.CompletedEvent.AddUnique(this, &HUDEnemiesRemainingGuide::OnZoneCompleted);
    if (zone.ZoneControllerType() == ZoneType::BOSS) Banners().ShowMessage(BOSS_FIGHT);
}

void HUDEnemiesRemainingGuide::OnZoneActivated() {
    // One announcement for each time the zone becomes active: OnActiveZoneChanged subscribes again
    // when the players return.
    m_zoneController->ActivatedEvent.RemoveAll(this);
    m_announcement = StartRoutine(AnnounceEnemies());
}

// On a client the zone activates before its enemies have arrived.
Routine HUDEnemiesRemainingGuide::AnnounceEnemies() {
    // If enemies are already there, both waits are skipped and the banner is requested at once.
    // Otherwise the first arrival ends the first wait, and the short delay lets the others join
    // the count: without it, a group of five could be announced as one.
    if (LivingEnemies() == 0) {
        co_await Until([] { return LivingEnemies() > 0; });
        co_await Seconds(ARRIVAL_SECONDS);
    }
    // The boss bar cue is tied to this banner in every zone, whatever its type.
    ShowEnemyCount(ENEMIES_REMAIN_AND_ZONE, [](DynamicMessageEntry&) { cue::Broadcast(cue::BOSS_BAR); });
}

void HUDEnemiesRemainingGuide::OnActorKilled(IMatch*, ActorController& actor, DestroyActorReason reason) {
    if (actor.TeamIndex() != ENEMY_TEAM || reason != DestroyActorReason::Killed) return;
    // The victim must already count as dead at this point, or the last kill would request a banner
    // instead of playing the sound.
    if (LivingEnemies() > 0) return ShowEnemyCount(ENEMIES_REMAIN);
    GetService<AudioService>().PlayOneShot2D(m_levelClearedAudioClip);
}

// The enemies are counted when the banner's turn has come. If none is left by then, it has nothing to say.
void HUDEnemiesRemainingGuide::ShowEnemyCount(DynamicMessageType type,
                                              DynamicMessageController::Callback finished) const {
    // The zone number is captured when the banner is requested, while the enemies are counted when
    // it is filled. A banner that has waited its turn therefore still names the zone it was meant
    // for.
    const auto fill = [zoneID =
                           m_zoneController ? m_zoneController->ZoneID() : NO_ZONE_ID](DynamicMessageEntry& banner) {
        const int enemies = LivingEnemies();
        if (enemies == 0) return banner.Destroy();
        banner.GetComponent<EnemiesRemainingDynamicMessageEntry>()->Fill(enemies, zoneID);
    };
    Banners().ShowMessage(type, 0, fill, std::move(finished));
}

void HUDEnemiesRemainingGuide::OnZoneCompleted(ZoneController& zone) {
    // Unsubscribing first means that one activation of the zone is cheered no more than once.
    zone.CompletedEvent.RemoveAll(this);
    const ZoneType type = zone.ZoneControllerType();
    if (type == ZoneType::SPAWN || type == ZoneType::HEALING) return;
    // A room that the players come back through completes again at once, as its enemies came only the first time, and
    // a corridor completes as soon as it is entered: cheering either would announce a clear that nobody fought for, and
    // a perfect stage that the run does not count.
    if (type == ZoneType::CORRIDOR || zone.WasLeft()) return;
    // A boss room requests two banners, VICTORY first and then the result that any other fought
    // room gets.
    if (type == ZoneType::BOSS) Banners().ShowMessage(VICTORY);
    // The flag still describes this zone, since it is reset only when another zone becomes active.
    Banners().ShowMessage(m_perfectStage ? ROOM_PERFECTED : LEVEL_CLEAR);
}

} // namespace vx::game
