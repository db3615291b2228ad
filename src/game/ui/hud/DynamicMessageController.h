#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <map>

namespace vx {
class AudioClip;
}

namespace vx::game {

enum class DynamicMessageType {
    LEVEL_CLEAR,
    LOOT_RARE,
    BOSS_FIGHT,
    LETS_GO,
    ROOM_PERFECTED,
    VICTORY,
    WAITING,
    KEY_COLLECTED,
    ADVENTURE_STARTED,
    ENEMIES_REMAIN,
    ENEMIES_REMAIN_AND_ZONE,
    SHOP_READY,
};

// One banner. Its animation must end with an event that calls Destroy.
class DynamicMessageEntry : public Component {
public:
    static void Describe(TypeBuilder<DynamicMessageEntry>& type);

    DynamicMessageType MessageType() const { return m_messageType; }
    void Destroy() { Finished(*this); }

    Multicast<DynamicMessageEntry&> Finished;

private:
    void OnEnable() override;

    Ref<AudioClip> m_audioClip;
    DynamicMessageType m_messageType = DynamicMessageType::LEVEL_CLEAR;
};

// Shows the large announcements of a match, one after another in each slot.
class DynamicMessageController : public Component {
public:
    using Callback = std::function<void(DynamicMessageEntry&)>;

    static void Describe(TypeBuilder<DynamicMessageController>& type);

    // On an idle slot the banner shows, and `started` runs, inside the call.
    void ShowMessage(DynamicMessageType type, int slotIndex = 0, Callback started = {}, Callback finished = {});
    // Drops the waiting banners and every callback. A banner on screen plays out, and holds up no new one.
    void ClearMessageQueue();

private:
    struct QueueEntry {
        DynamicMessageType type;
        Callback started, finished;
    };
    // The head is the banner on screen.
    using Slot = std::shared_ptr<std::deque<QueueEntry>>;

    void ShowHead(const Slot& slot);
    void OnFinished(const Slot& slot, DynamicMessageEntry& banner);

    Ref<GameObject> m_backgroundHolder;
    std::map<DynamicMessageType, std::vector<Ref<GameObject>>> m_messageBuckets;
    std::map<int, Slot> m_slots;
};

} // namespace vx::game
