/*
 * Opens a lock when a visitor with the matching key touches its trigger, and relays messages about
 * keys to an animator. For a lock, the contact leads to Unlock on the owner, which uses the key
 * and writes the replicated state; the change of that state then starts the animation through
 * OnUnlocked. The relay is independent of the locks and works from pickup messages, matched by the
 * same kind of key string.
 */
#include "game/flow/scripting/KeyLocks.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/combat/pickups/ActorPickupControllerBase.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/scripting/IKey.h"
#include "game/flow/scripting/Triggers.h"
#include "game/ui/InterfaceParts.h"

namespace vx::game {
namespace {

constexpr float HELP_SECONDS = 3;
constexpr float HELP_TEXT_SIZE = 72;

} // namespace

void KeyColliderTrigger::Describe(TypeBuilder<KeyColliderTrigger>& type) {
    type.Field("m_key", &KeyColliderTrigger::m_key)
        .Field("m_animator", &KeyColliderTrigger::m_animator)
        .Field("m_triggerName", &KeyColliderTrigger::m_triggerName)
        .Field("m_verticalHelpMessageOffset", &KeyColliderTrigger::m_verticalHelpMessageOffset)
        .Field("m_helpTextHexCode", &KeyColliderTrigger::m_helpTextHexCode)
        .Field("m_noKeyAudioClip", &KeyColliderTrigger::m_noKeyAudioClip)
        .Field("m_deactivatedAudioClip", &KeyColliderTrigger::m_deactivatedAudioClip)
        .Method("Destroy", &KeyColliderTrigger::Destroy);
}

void KeyColliderTrigger::Attached() {
    State().trigger.Changed.Add(this, &KeyColliderTrigger::OnUnlocked);
    // Unlock turns this collider off, so an object that is attached again has to have it turned
    // back on to be a working lock.
    GetComponent<Collider>()->SetEnabled(true);
    m_trigger = GetComponent<ColliderTrigger>();
    m_trigger->TriggerEvent().Add(this, &KeyColliderTrigger::OnTriggered);
}

void KeyColliderTrigger::Detached() {
    // The trigger is looked up in Attached, so it is still null if that has not run.
    if (m_trigger) m_trigger->TriggerEvent().RemoveAll(this);
}

void KeyColliderTrigger::OnTriggered() {
    const Collider& visitor = *m_trigger->Collider();
    // The key is searched for below the visitor as well as on it, since a carried key can be a
    // child object.
    const auto key = visitor.GetComponentInChildren<IKey>();
    if (!key) return;
    if (key->Key() == m_key) {
        // Only the owner goes on from here, so one contact does not use the key once per peer.
        if (IsOwner()) Unlock(*key);
    } else if (const auto actor = visitor.GetComponent<ActorController>(); actor && actor->IsOwner()) {
        ShowHelp();
    }
}

void KeyColliderTrigger::Unlock(IKey& key) {
    key.UseKey();
    // With the collider off, no further visitor sets off the lock and spends a key while the
    // unlocking plays.
    GetComponent<Collider>()->SetEnabled(false);
    // Without an animator or a trigger name there is no clip to call Destroy at its end, so the
    // object goes at once, with no state change and no sound.
    if (!m_animator || m_triggerName.empty()) return Destroy();
    State().trigger = m_triggerName;
    GetService<AudioService>().PlayOneShot3D(m_deactivatedAudioClip, Object().Position());
}

void KeyColliderTrigger::OnUnlocked() {
    // The state change is only the signal: the name played is this component's own field, not the
    // value received.
    if (m_animator) m_animator->SetTrigger(m_triggerName);
}

void KeyColliderTrigger::ShowHelp() const {
    auto& ui = GetService<UserInterfaceService>();
    // The offset is added after the conversion to canvas space, so it is measured in canvas units
    // and does not shrink with distance. The colour code applies to the word KEY, and the tag
    // after it returns the text to white.
    ShowGameMessage(ui.WorldToCanvasSpace(Object().Position()) + UP * m_verticalHelpMessageOffset,
                    "FIND A " + m_helpTextHexCode + "KEY<#ffffff> TO DISABLE FORCEFIELDS", HELP_SECONDS,
                    HELP_TEXT_SIZE);
    GetService<AudioService>().PlayOneShot3D(m_noKeyAudioClip, Object().Position());
}

void KeyColliderTrigger::Destroy() { GetService<GameService>().DestroyGameObject(Object()); }

void TriggerEventController::Describe(TypeBuilder<TriggerEventController>& type) {
    type.Field("m_animator", &TriggerEventController::m_animator)
        .Field("m_key", &TriggerEventController::m_key)
        .Field("m_takenTriggerId", &TriggerEventController::m_takenTriggerId)
        .Field("m_droppedTriggerId", &TriggerEventController::m_droppedTriggerId);
}

void TriggerEventController::OnEnable() {
    auto& messages = GetService<MessageService>();
    messages.RegisterListener<ActorPickupTakenMessage>(
        this, [this](const ActorPickupTakenMessage& taken) { Relay(taken.key, m_takenTriggerId); });
    messages.RegisterListener<ActorPickupDroppedMessage>(
        this, [this](const ActorPickupDroppedMessage& dropped) { Relay(dropped.key, m_droppedTriggerId); });
}

void TriggerEventController::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void TriggerEventController::Relay(const IKey* key, const std::string& triggerId) const {
    // A null key or one of another kind is ignored, and an empty id switches off that half of the
    // relay. The animator is needed as soon as either id is set.
    if (key && key->Key() == m_key && !triggerId.empty()) m_animator->SetTrigger(triggerId);
}

} // namespace vx::game
