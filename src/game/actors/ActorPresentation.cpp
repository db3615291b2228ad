// What an actor shows and plays: its HUD, floating texts, effects and sounds.

#include "engine/replication/NetworkEntity.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/combat/buffs/BuffController.h"
#include "game/core/audio/AudioData.h"
#include "game/core/audio/AudioService.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/services/LogService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/ui/actorhud/FloatingTextBuilder.h"
#include "game/ui/hud/HudParts.h"

namespace vx::game {

// The one buff that raises no statistic but refills the special move.
constexpr std::string_view SPECIAL_REFILL_BUFF = "Gasoline Can";
constexpr std::string_view LOG_CHANNEL = "Actor";

void ActorController::CreateActorHud(IMatchPlayer* player) {
    if (!m_actorHudPrefab) return Log("Actor: {} does not have an Actor Hud", Object().Name());
    // Removes the HUD of an earlier call first, so that an actor never holds two.
    DestroyActorHud();
    GameObject& parent = GetService<UserInterfaceService>().ActorHudParent();
    m_hud = m_gameService->PrefabPool().Instantiate(*m_actorHudPrefab, &parent);
    // Listed once, because a part may move itself elsewhere when it is attached.
    m_hudParts = m_hud->GetComponentsInChildren<IActorHud>(Search::IncludeInactive);
    for (const auto& part : m_hudParts) part->AttachActorHud(*this);
    // Without a player the IPlayerHud parts stay unattached, yet DestroyActorHud calls
    // DetachPlayer on them all the same, so a part has to accept that.
    if (!player) return;
    for (const auto& part : m_hud->GetComponentsInChildren<IPlayerHud>(Search::IncludeInactive)) {
        part->AttachPlayer(*player);
    }
}

void ActorController::DestroyActorHud() {
    // Both members are emptied before any part is detached, so a repeated call finds no HUD and
    // returns.
    const Ref<GameObject> hud = std::exchange(m_hud, nullptr);
    if (!hud) return;
    for (const auto& part : std::exchange(m_hudParts, {})) {
        if (part) part->DetachActorHud();
    }
    for (const auto& part : hud->GetComponentsInChildren<IPlayerHud>(Search::IncludeInactive)) part->DetachPlayer();
    m_gameService->PrefabPool().Destroy(*hud);
}

void ActorController::SetFloatingText(std::string text, Color colour, float duration, FloatingTextQueue queue) {
    if (IsAttached()) QueueText(std::move(text), colour, queue).Duration(duration);
}

FloatingTextBuilder& ActorController::QueueText(std::string text, Color colour, FloatingTextQueue queue) {
    // Needs m_entity, so callers check for attachment first. The result refers to the entry inside
    // the buffer: finish setting it up before another text is queued or sent.
    return m_floatingTextBuffer.emplace_back(*m_entity).Text(std::move(text)).Color(colour.WithAlpha(0)).Queue(queue);
}

void ActorController::SendNextFloatingText() {
    // Works from the back, so the newest text leaves first: with A, B and C queued, C goes, then
    // B, then A. Only the last entry's wait advances, and at most one text is sent per call.
    if (m_floatingTextBuffer.empty() || !m_floatingTextBuffer.back().Wait(Time::Delta())) return;
    m_floatingTextBuffer.back().Build();
    m_floatingTextBuffer.pop_back();
}

void ActorController::ShowFloatingText(const ActorFloatingTextEvent& event) {
    if (!m_floatingTextPrefab) return;
    auto& userInterface = GetService<UserInterfaceService>();
    LocalPrefabPool& pool = m_gameService->PrefabPool();
    const GameObject& anchor = m_floatingTextTransform ? *m_floatingTextTransform : Object();
    GameObject& text = pool.Instantiate(*m_floatingTextPrefab, &userInterface.ActorHudParent());
    text.SetLocalPosition(userInterface.WorldToCanvasSpace(anchor.Position()));
    // The prefab must hold an IFloatingText on itself or below, as the result is used unchecked.
    text.GetComponentInChildren<IFloatingText>()->SetInformation(userInterface, pool, anchor, event);
}

void ActorController::BroadcastSelectedBuffs() {
    if (!m_buffController || !IsAttached()) return;
    for (const std::string& name : m_buffController->SelectedBuffs()) {
        QueueText(name, HEAL_TEXT_COLOR, FloatingTextQueue::Delayed);
        if (name == SPECIAL_REFILL_BUFF) GiveSpecialUse();
    }
    // Cleared after the loop, which is still walking the list, so that each choice is announced
    // and refilled once. While the actor is detached the list is left alone for a later call.
    m_buffController->ClearSelectedBuffs();
}

GameObject& ActorController::InstantiateVfx(const GameObject& prefab) {
    GameObject& effect = m_vfx.Take(prefab, &Object());
    SnapToParent(effect);
    return effect;
}

void ActorController::PlaySound(Sound sound) const {
    // The sound is a pointer to a member of ActorAudioData, resolved against this actor's own
    // data, so one call can play a different clip for each actor. An actor without audio data
    // stays silent.
    if (m_audioData) GetService<AudioService>().PlayOneShot3D(std::invoke(sound, *m_audioData), Object().Position());
}

void ActorController::PlayEffect(Sound sound, const GameObject* vfx) {
    PlaySound(sound);
    if (vfx) InstantiateVfx(*vfx);
}

void ActorController::PlaySpawnEffects() {
    PlaySound(&ActorAudioData::SpawnAudioClip);
    // The lightning sound belongs to the effect: an actor without a spawn effect plays the plain
    // spawn sound alone.
    if (m_spawnVfx) PlayEffect(&ActorAudioData::SpawnLightningAudioClip, m_spawnVfx);
}

void ActorController::PlayFootStepAudio() const { PlaySound(&ActorAudioData::FootStepAudioClip); }

void ActorController::WriteToLog(fmt::string_view format, fmt::format_args args) const {
    const LogService& log = GetService<LogService>();
    // The message is formatted only when the channel is on. It then goes in as an argument, not as
    // the format, so braces in its text are not parsed a second time.
    if (log.IsChannelEnabled(LOG_CHANNEL))
        log.LogFormat(LOG_CHANNEL, "{} {}", Object().Name(), fmt::vformat(format, args));
}

} // namespace vx::game
