/*
 * Keeps a map from key to modifier bundle for one actor and raises the bundles' levels. Attaching
 * fills the map from the actor's own bundles, and the attachment events add and remove those of
 * whatever it carries. The map refers to the bundles and does not own copies, so a level set here
 * is set on the bundle itself. Give is the owner's way in: it raises the level, applies any
 * one-off effect and sends the result, while SetBuffLevel sets a level and does no more.
 */
#include "game/combat/buffs/BuffController.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/combat/modifiers/ModifierHolders.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/core/services/LogService.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {
namespace {

template <class... Args> void Log(fmt::format_string<Args...> format, Args&&... args) {
    GetService<LogService>().LogFormat("Buff", format, std::forward<Args>(args)...);
}

// An attachment without an IBuffProvider gives an empty span, so callers can loop over the result
// without a check.
std::span<ModifierDataBlob> BuffsOf(const GameObject& attachment) {
    const Ref<IBuffProvider> provider = attachment.GetComponent<IBuffProvider>();
    return provider ? provider->ModifierData() : std::span<ModifierDataBlob>();
}

} // namespace

void BuffController::Describe(TypeBuilder<BuffController>& type) {
    type.Field("m_modifierData", &BuffController::m_modifierData);
}

void BuffController::AttachToActor(ActorController& actor) {
    m_actor = actor;
    for (ModifierDataBlob& blob : OwnBlobs()) {
        // Only the actor's own bundles are added to its statistics here, and DetachFromActor
        // removes the same set.
        actor.ActorDataModifier().AddModiferData(blob);
        Cache(blob);
    }
    actor.AttachmentAdded.Add(this, &BuffController::OnAttachmentAdded);
    actor.AttachmentRemoved.Add(this, &BuffController::OnAttachmentRemoved);
}

void BuffController::DetachFromActor() {
    // The exchange empties m_actor at once, so a repeated detach skips the removal and only clears
    // the containers.
    if (const Ref<ActorController> actor = std::exchange(m_actor, nullptr)) {
        for (const ModifierDataBlob& blob : OwnBlobs()) actor->ActorDataModifier().RemoveModiferData(blob);
        actor->AttachmentAdded.RemoveAll(this);
        actor->AttachmentRemoved.RemoveAll(this);
    }
    Log("Cache cleared");
    m_dictionary.clear();
    m_selectedBuffs.clear();
}

// A weapon registers its modifiers itself, when it is attached.
void BuffController::OnAttachmentAdded(GameObject& attachment) {
    for (ModifierDataBlob& blob : BuffsOf(attachment)) Cache(blob);
}

void BuffController::OnAttachmentRemoved(GameObject& attachment) {
    for (const ModifierDataBlob& blob : BuffsOf(attachment)) {
        Log("Removing buff from cache: {}", blob.Key());
        m_dictionary.erase(blob.Key());
    }
}

// A pooled body or weapon may last have been another player's, so levels start over; the attach token restores them.
void BuffController::Cache(ModifierDataBlob& blob) {
    Log("Caching buff: {}", blob.Key());
    // The actor's own bundles and those of its attachments share one set of keys. A key found in
    // both fails here, so one bundle cannot silently hide the other.
    if (!m_dictionary.emplace(blob.Key(), blob).second) Fail("the buff \"{}\" is there twice", blob.Key());
    blob.SetLevel(0);
}

std::span<ModifierDataBlob> BuffController::OwnBlobs() const {
    return m_modifierData ? m_modifierData->Data() : std::span<ModifierDataBlob>();
}

ModifierDataBlob& BuffController::Blob(std::string_view key) const {
    const auto found = m_dictionary.find(key);
    if (found == m_dictionary.end()) Fail("there is no buff \"{}\"", key);
    return *found->second;
}

void BuffController::SetBuffLevel(std::string_view key, int level) {
    // Tested before Blob is called, because Blob fails on an unknown key.
    if (!IsBuffAvailable(key)) return LogWarning("Skipping the unknown buff \"{}\"", key);
    Log("Setting buff {} {}", key, level);
    Blob(key).SetLevel(level);
}

void BuffController::Give(const std::string& key, const std::string& broadcastName) {
    // On a peer that does not own the actor this does nothing; the new level travels in the event
    // sent below.
    if (!m_actor || !m_actor->IsOwner()) return;
    // Levels count from 0: a fresh buff goes from level 0 to 1, and GetBuffCount then reports 2.
    const int level = Blob(key).Level() + 1;
    Log("Buff level increased {} {}", key, level);
    SetBuffLevel(key, level);
    if (!broadcastName.empty()) m_selectedBuffs.push_back(broadcastName);
    // The level must be set by now, since the side effects read MaxHP and RestoreHP from the
    // statistics that it changes.
    ApplySideEffect(key);
    m_actor->Entity().Send(ModifierEvent{.key = key, .level = level});
}

// These keys act on the actor once, when the buff is given; other keys work through the statistics
// alone. SetBuffLevel does not come here, so restoring a level does not repeat the healing.
void BuffController::ApplySideEffect(std::string_view key) {
    if (key == "MAX_HP") m_actor->SetMaxHealth(m_actor->ActorDataModifier().MaxHP());
    if (key == "RESTORE_HP") m_actor->GiveHitPoints(m_actor->ActorDataModifier().RestoreHP());
    if (key == "RESTORE_SPECIAL" && m_actor->SpecialMove()) m_actor->SpecialMove()->SetTime(0);
}

std::vector<StringFloatKeyValueData> BuffController::GetValues(std::string_view key) const {
    std::vector<StringFloatKeyValueData> values;
    for (const ModifierData& entry : Blob(key).RawData()) {
        values.push_back({entry.m_modifierKey, m_actor->ActorDataModifier().GetValue(entry.m_modifierKey)});
    }
    return values;
}

std::vector<StringFloatKeyValueData> BuffController::GetNextValues(std::string_view key) {
    ModifierDataBlob& blob = Blob(key);
    const int level = blob.Level();
    // The level is raised only for the reading and then put back, with no event sent: a buff at
    // level 2 is read at 3 and left at 2. At the highest level the clamp makes these values equal
    // to the present ones.
    blob.SetLevel(level + 1);
    auto values = GetValues(key);
    blob.SetLevel(level);
    return values;
}

} // namespace vx::game
