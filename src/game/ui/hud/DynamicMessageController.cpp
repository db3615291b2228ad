/*
 * Queues banners per slot and shows one at a time in each. ShowMessage appends and, on an idle
 * slot, calls ShowHead, which takes a banner from the pool; the banner's Finished event leads to
 * OnFinished, which pops the head and shows the next. The head stays queued while its banner is on
 * screen, so a size of one after a push means the slot was idle.
 */
#include "game/ui/hud/DynamicMessageController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/scene/Random.h"
#include "game/core/audio/AudioService.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {

void DynamicMessageEntry::Describe(TypeBuilder<DynamicMessageEntry>& type) {
    type.Field("m_type", &DynamicMessageEntry::m_messageType)
        .Field("m_audioClip", &DynamicMessageEntry::m_audioClip)
        .Method("Destroy", &DynamicMessageEntry::Destroy);
}

void DynamicMessageEntry::OnEnable() { GetService<AudioService>().PlayOneShot2D(m_audioClip); }

void DynamicMessageController::Describe(TypeBuilder<DynamicMessageController>& type) {
    type.Field("m_backgroundHolder", &DynamicMessageController::m_backgroundHolder)
        .Field("m_messageBuckets", &DynamicMessageController::m_messageBuckets);
}

void DynamicMessageController::ShowMessage(DynamicMessageType type, int slotIndex, Callback started,
                                           Callback finished) {
    if (m_messageBuckets[type].empty()) return LogWarning("There is no banner for {}", EnumName(type));
    Slot& slot = m_slots[slotIndex];
    if (!slot) slot = std::make_shared<Slot::element_type>();
    slot->push_back({type, std::move(started), std::move(finished)});
    if (slot->size() == 1) ShowHead(slot);
}

void DynamicMessageController::ClearMessageQueue() {
    for (const auto& [index, slot] : std::exchange(m_slots, {})) {
        // Keeps one head without callbacks, because OnFinished still reads and pops it: a queue of
        // three becomes one, then none. The banner's handler shares this old queue, while new
        // messages get a fresh one.
        if (!slot->empty()) *slot = {QueueEntry{.type = slot->front().type}};
    }
}

void DynamicMessageController::ShowHead(const Slot& slot) {
    // A copy, since started may call ClearMessageQueue, which replaces the entry whose callback is
    // running.
    const QueueEntry head = slot->front();
    const GameObject& prefab = *Random::Pick(m_messageBuckets[head.type]);
    GameObject* const parent = m_backgroundHolder ? m_backgroundHolder.Get() : &Object();
    auto& pool = GetService<UserInterfaceService>().PrefabPool();
    DynamicMessageEntry& banner = *pool.Instantiate(prefab, parent).GetComponent<DynamicMessageEntry>();
    banner.Finished.Add(this, [this, slot](DynamicMessageEntry& done) { OnFinished(slot, done); });
    if (head.started) head.started(banner);
}

void DynamicMessageController::OnFinished(const Slot& slot, DynamicMessageEntry& banner) {
    banner.Finished.RemoveAll(this);
    // Whoever asked may be gone by now, and must not hold up the banners behind.
    if (const Callback finished = slot->front().finished) Guarded(*this, [&] { finished(banner); });
    // Popped after the callback, so a ShowMessage made inside it on this slot just queues and is
    // shown in its turn. Popped earlier, that message could be shown twice.
    slot->pop_front();
    GetService<UserInterfaceService>().PrefabPool().Destroy(banner.Object());
    if (!slot->empty()) ShowHead(slot);
}

} // namespace vx::game
