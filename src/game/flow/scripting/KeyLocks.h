#pragma once

#include "engine/content/Asset.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx {
class Animator;
class AudioClip;
} // namespace vx

namespace vx::game {

class ColliderTrigger;
class IKey;

// A lock that opens for a carried key of its kind. Its owner takes the key; every peer then plays the unlocking, whose
// clip ends by calling Destroy. Its object has a ColliderTrigger.
class KeyColliderTrigger : public ReplicatedEventListener<IKeyColliderState> {
public:
    static void Describe(TypeBuilder<KeyColliderTrigger>& type);

    const std::string& Key() const { return m_key; }
    void Destroy();

private:
    void Attached() override;
    void Detached() override;
    void OnTriggered();
    void OnUnlocked();
    void Unlock(IKey& key);
    void ShowHelp() const;

    std::string m_key;
    Ref<Animator> m_animator;
    std::string m_triggerName = "Unlocked";
    float m_verticalHelpMessageOffset = 200;
    std::string m_helpTextHexCode = "<#ffda33>";
    Ref<AudioClip> m_noKeyAudioClip, m_deactivatedAudioClip;
    Ref<ColliderTrigger> m_trigger;
};

// Fires animator triggers when a key of its kind is taken, and when one is dropped or used.
class TriggerEventController : public Component {
public:
    static void Describe(TypeBuilder<TriggerEventController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Relay(const IKey* key, const std::string& triggerId) const;

    Ref<Animator> m_animator;
    std::string m_key;
    std::string m_takenTriggerId, m_droppedTriggerId;
};

} // namespace vx::game
