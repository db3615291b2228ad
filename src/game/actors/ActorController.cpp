/*
 * Carries an actor through its lives, from waking to its return to the pool. Awake finds the parts
 * once for each object; Attached then builds a life from the spawn token, and Detached takes it
 * apart, so whatever a life changes must be reset in one of these two. In between, Update runs on
 * every peer and notices death, while SimulateOwner works on the owner alone and decides when
 * thinking resumes. Death passes from Die through DeathCoroutine to DestroyActor, which hands the
 * object to the game service.
 */
#include "game/actors/ActorController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/actors/UUID.h"
#include "game/actors/addons/ActorRadialIndicatorController.h"
#include "game/combat/buffs/BuffController.h"
#include "game/combat/damage/ActorShieldController.h"
#include "game/combat/damage/BlastController.h"
#include "game/combat/modifiers/ActorModifierController.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/core/audio/AudioData.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/flow/GameService.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/network/ReplicatedEventListener.h"
#include "game/ui/actorhud/FloatingTextBuilder.h"

namespace vx::game {

// A knocked-back body counts as settled once it has been this slow for this many steps.
constexpr float SETTLING_SPEED = 0.5f;
constexpr int SETTLING_STEPS = 30;

// Lists only the configured fields. The others are found in Awake or belong to a single life.
void ActorController::Describe(TypeBuilder<ActorController>& type) {
    type.Field("m_actorName", &ActorController::m_actorName)
        .Field("m_actorDataPrefab", &ActorController::m_actorDataPrefab)
        .Field("m_animator", &ActorController::m_animator)
        .Field("m_buffController", &ActorController::m_buffController)
        .Field("m_slots", &ActorController::m_slots)
        .Field("m_transformAnchors", &ActorController::m_transformAnchors)
        .Field("m_actorHudPrefab", &ActorController::m_actorHudPrefab)
        .Field("m_floatingTextPrefab", &ActorController::m_floatingTextPrefab)
        .Field("m_floatingTextTransform", &ActorController::m_floatingTextTransform)
        .Field("m_indicatorTransform", &ActorController::m_indicatorTransform)
        .Field("m_healVfx", &ActorController::m_healVfx)
        .Field("m_hitVfx", &ActorController::m_hitVfx)
        .Field("m_spawnVfx", &ActorController::m_spawnVfx)
        .Field("m_deathVfx", &ActorController::m_deathVfx)
        .Field("m_stunEffectInstance", &ActorController::m_stunEffectInstance)
        .Field("m_audioData", &ActorController::m_audioData)
        .Field("m_fadeTime", &ActorController::m_fadeTime)
        .Method("Damage", &ActorController::Damage)
        .Method("Kill", &ActorController::Kill);
}

// Both are defined here because the vector of FloatingTextBuilder needs the full type, which the
// header only declares.
ActorController::ActorController() = default;
ActorController::~ActorController() = default;

void ActorController::Awake() {
    m_dataController = GetComponent<ActorDataController>();
    // A stat table on the actor's own object wins; the prefab is instantiated as a child only when
    // there is none.
    if (!m_dataController && m_actorDataPrefab) {
        m_dataController = Instantiate(m_actorDataPrefab->Object(), &Object()).GetComponent<ActorDataController>();
    }
    m_modifierController = Object().AddComponent<ActorModifierController>();
    // Kept so that Detached can undo any scaling done during a life.
    m_authoredScale = Object().LocalScale();
    m_skin.Cover(Object());
    RegisterAttachmentPoints();
    FindParts();
    // Subscribed here rather than in Attached, since Awake runs once for the object and each new
    // life would add the handlers again.
    WeaponAttached.Add(this, &ActorController::InstallSpecialMove);
    WeaponDetached.Add(this, &ActorController::OnWeaponDetached);
}

void ActorController::FindParts() {
    m_entity = GetComponent<NetworkEntity>();
    m_rigidbody = GetComponent<RigidBody>();
    m_collider = GetComponent<vx::Collider>();
    m_movement = GetComponent<IActorMovement>();
    m_actorLooking = GetComponent<IActorLooking>();
    m_vision = GetComponent<IActorVision>();
    m_actorInput = GetComponentInChildren<IActorInput>();
    m_actorAttachables = GetComponentsInChildren<IActorAttachable>();
    // The indicator may be switched off at this moment, so inactive children are searched too.
    // TakeIdentity makes it visible.
    m_radialIndicator = GetComponentInChildren<ActorRadialIndicatorController>(Search::IncludeInactive);
}

// The order matters: a display copy has no entity, and the first test keeps it from being
// dereferenced.
bool ActorController::IsOwner() const { return IsAttached() && m_entity->IsOwner(); }
Ref<IBuff> ActorController::Buff() const { return m_buffController; }
IActorDataModifier& ActorController::ActorDataModifier() const { return *m_modifierController; }

void ActorController::Attached(IActorState& state) {
    // Set before all else, because IsAttached and IsOwner depend on it and the steps below ask
    // them.
    m_state = &state;
    m_isDead = false;
    state.transform.Bind(Object());
    state.SetAnimator(m_animator);
    state.hitPoints.Changed.Add(this, &ActorController::OnHitPointsChanged);
    state.hitPointsMax.Changed.Add(this, &ActorController::OnHitPointsMaxChanged);

    // An actor that was placed in a scene has no token.
    const auto* given = m_entity->AttachToken<InstantiateActorProtocolToken>();
    const auto token =
        given ? *given : InstantiateActorProtocolToken{.teamIndex = NEUTRAL_TEAM, .layer = Object().Layer()};
    // Identity comes first, as the team decides the hit points in StartHitPoints and whether the
    // camera follows the actor.
    TakeIdentity(token);
    LoadModifierData(token.modifierJson);
    for (const auto& shield : GetComponents<IActorShield>()) shield->Attach(*this);
    // Slots are attached before the loadout is taken, because a weapon that arrives with it can
    // make InstallSpecialMove fill one.
    for (const auto& slot : m_slots) slot->Attach(*this);
    AttachAttachables();
    TakeLoadout(token);
    // Comes after modifiers, equipment and buffs, because it reads the stats that these can
    // change.
    StartHitPoints(token.hp);

    // Takes back the dissolve that the last death left on a pooled actor.
    m_skin.Reset();
    if (IsCameraTarget()) m_cameraService->AddTarget(Object(), false);
    CreateActorHud(m_player);
    AttachMovement();
    AttachInput();
    if (m_actorLooking) m_actorLooking->AttachActorLooking(*this);
    // Die switched the collider off, so a reused actor needs it back.
    m_collider->SetEnabled(true);
    PlaySpawnEffects();
}

void ActorController::TakeIdentity(const InstantiateActorProtocolToken& token) {
    // Only the owner passes on the identifier that was placed on the object.
    if (const auto uuid = GetComponent<UUID>(); uuid && IsOwner()) SetID(uuid->m_UUID);
    m_teamIndex = token.teamIndex;
    m_name = token.name.empty() ? m_actorName : token.name;
    if (token.playerEntity) m_player = token.playerEntity->GetComponent<IMatchPlayer>();
    // The layer comes from the token, so it is forced into range: -1 becomes 0, and Layers::COUNT
    // becomes the last layer.
    GameObjectExtensions::SetLayerRecursively(Object(), std::clamp(token.layer, 0, Layers::COUNT - 1));
    if (m_radialIndicator) {
        m_radialIndicator->SetVisible(true);
        m_radialIndicator->SetColor(token.radialIndicatorColor);
    }
}

void ActorController::TakeLoadout(const InstantiateActorProtocolToken& token) {
    // The slot in the loadout is not used; EquipItem takes the slot from the inventory's own item.
    for (const auto& [slot, key] : token.loadout) EquipItem(key);
    if (!m_buffController) return;
    for (const auto& [key, level] : token.buffs) m_buffController->SetBuffLevel(key, level);
}

void ActorController::StartHitPoints(float requested) {
    if (IsOwner()) {
        const IActorDataModifier& stats = ActorDataModifier();
        // Enemies get tougher with the number of players, other actors do not.
        const int players = m_teamIndex == ENEMY_TEAM ? m_gameService->Configuration().PlayerCount() : 1;
        // No saved or sent number makes an actor stronger than a fresh one.
        const float full = stats.MaxHP() + stats.StartingHP();
        // A negative request stands for a fresh actor, and a request counts hit points for one
        // player. With MaxHP 100, StartingHP 20 and an enemy facing 3 players, a request of 50
        // gives 150, while 500 is cut to 120 and gives 360. The maximum is 300 in both cases, so
        // an actor can start above it.
        m_state->hitPoints = (requested >= 0 ? std::min(requested, full) : full) * players;
        m_state->hitPointsMax = stats.MaxHP() * players;
    }
    m_currentHitPoints = m_state->hitPointsMax;
}

void ActorController::AttachMovement() {
    if (IsOwner()) {
        if (m_movement) m_movement->AttachActorMovement(*this);
    } else if (const auto agent = GetComponent<NavAgent>()) {
        // Elsewhere the position comes from the replicated transform, and a running agent would
        // work against it.
        agent->SetEnabled(false);
    }
}

void ActorController::Detached() {
    const auto* token = m_entity->DetachToken<DestroyActorProtocolToken>();
    Killed(*this, DestroyActorReason::Destroyed);

    DetachInput();
    // Gives the body back to physics even if thinking was already off, which is why
    // SetEnablePhysics(false) has to follow further down.
    SetEnableThinking(false);
    // Also ends a DeathCoroutine that is still fading the actor.
    StopAllRoutines();
    for (const auto& slot : m_slots) slot->Detach();
    if (m_weapon) m_weapon->Detach();
    for (const auto& shield : GetComponents<IActorShield>()) shield->Detach();
    RemoveAllAttachments();
    for (const auto& attachable : m_actorAttachables) attachable->DetachFromActor();
    if (m_movement) m_movement->DetachActorMovement();
    if (m_actorLooking) m_actorLooking->DetachActorLooking();
    if (IsCameraTarget()) m_cameraService->RemoveTarget(Object());
    DestroyActorHud();
    m_vfx.ReturnAll();

    // The pool resets nothing, so this life must leave no trace.
    SetEnablePhysics(false);
    Object().SetLocalScale(m_authoredScale);
    ForgetAttacker();
    m_floatingTextBuffer.clear();
    m_stunTime = 0;
    m_framesVelocityApproximatelyZero = 0;
    m_specialMove = nullptr;
    m_player = nullptr;
    if (m_actorInput) m_actorInput->SetShootingEnabled(true);

    // Raised while m_state is still set, so listeners can ask for ownership and health. Without a
    // token nobody called for this destruction by reason, and it counts as the end of the room.
    Destroyed(*this, token ? token->reason : DestroyActorReason::EndOfRoom);
    m_state = nullptr;
}

void ActorController::DestroyActor(DestroyActorReason reason) {
    if (!IsOwner()) return;
    // The blast goes off for any reason of destruction, not only for a kill.
    if (const auto blast = GetComponent<BlastController>()) blast->Activate(Object());
    DestroyActorProtocolToken token{.teamIndex = m_teamIndex, .reason = reason};
    if (m_lastAttacker) token.killerEntity = m_lastAttacker->m_entity;
    m_gameService->DestroyGameObject(Object(), token);
}

void ActorController::Update() {
    if (!IsAttached()) return;
    if (m_stunEffectInstance) m_stunEffectInstance->SetActive(m_state->stun && IsAlive());
    // Death is read from the hit points in every frame, so each peer finds it for itself. m_isDead
    // limits it to once in a life.
    if (!IsAlive() && !m_isDead) Die();
    SendNextFloatingText();
    m_skin.Update();
    if (m_movement && m_movement->IsMoving()) Moved(*this);
    if (m_actorLooking) m_actorLooking->UpdateLooking();
}

void ActorController::AttachInput() {
    // Calling this again is harmless: it does nothing while input is attached, and nothing on
    // peers that do not own the actor.
    if (!m_actorInput || !IsOwner() || m_input) return;
    Log("Attach Input to {}", Object().Name());
    m_input = m_actorInput;
    m_input->AttachActorInput(*this);
    // A stunned actor gets its input but does not think yet; SimulateOwner switches thinking on
    // once the stun is over.
    if (!m_isDead && !IsStunned()) SetEnableThinking(true);
    InputAttached(*m_actorInput, true);
}

void ActorController::DetachInput() {
    if (!m_input) return;
    Log("Detach Input from {}", Object().Name());
    m_input->DetachActorInput();
    if (m_thinking) SetEnableThinking(false);
    InputAttached(*m_input, false);
    // Cleared last, because the calls above still need it.
    m_input = nullptr;
}

void ActorController::SetEnablePhysics(bool enabled) {
    m_rigidbody->SetUsesGravity(enabled);
    m_rigidbody->SetKinematic(!enabled);
}

void ActorController::SetEnableThinking(bool enabled) {
    // Stands before the early return on purpose: the body's mode is set again even when thinking
    // does not change, for instance after physics was switched separately.
    SetEnablePhysics(!enabled);
    if (std::exchange(m_thinking, enabled) == enabled) return;
    Log("{} {} Thinking", Object().Name(), enabled ? "Enabled" : "Disabled");
    if (m_actorLooking) enabled ? m_actorLooking->AttachActorLooking(*this) : m_actorLooking->DetachActorLooking();
    Enabled(*this, enabled);
    // The old routine tests m_thinking only after the end of the frame. If thinking went off and
    // on within one frame, it would carry on beside the new one and the actor would think twice.
    m_thinkRoutine.Stop();
    if (enabled) m_thinkRoutine = StartRoutine(ThinkRoutine());
}

Routine ActorController::ThinkRoutine() {
    while (m_thinking) {
        // One bad thought must not freeze the actor for good.
        Guarded(*this, [this] { Think(*this); });
        co_await EndOfFrame();
    }
}

void ActorController::SimulateOwner() {
    if (!IsOwner() || !IsAlive()) return;
    // After a knockback the body first slides freely until Settle makes it kinematic. From the
    // next step on, thinking returns as soon as input is attached and no stun remains.
    if (!m_thinking) {
        if (!IsKinematic()) {
            Settle();
        } else if (m_input && !IsStunned()) {
            SetEnableThinking(true);
        }
    }
    // Asked again because the calls above raise events, and a listener may have detached the
    // actor, leaving m_state null.
    if (IsAttached()) m_state->stun = IsStunned();
}

void ActorController::Settle() {
    const bool slow = Length(m_rigidbody->Velocity()) < SETTLING_SPEED;
    // A single fast step starts the count anew, so a body that pauses at the top of its flight is
    // not taken for settled.
    m_framesVelocityApproximatelyZero = slow ? m_framesVelocityApproximatelyZero + 1 : 0;
    // A sleeping body settles at once. Otherwise a count of 30 still waits, and the 31st slow step
    // in a row gets through.
    if (!m_rigidbody->IsSleeping() && m_framesVelocityApproximatelyZero <= SETTLING_STEPS) return;
    Log("{} went to sleep", Object().Name());
    SetEnablePhysics(false);
    Object().SetPosition(Flat(Object().Position()));
}

bool ActorController::IsKinematic() const { return m_rigidbody->IsKinematic(); }
Bounds ActorController::Bounds() const { return m_collider->WorldBounds(); }

void ActorController::StopMovement() {
    if (m_movement) m_movement->StopMovement();
}

Vec3 ActorController::PredictedPosition(float seconds) const {
    const Vec3 position = Object().Position();
    // A kinematic body is moved by its movement part, so the velocity is taken from there. An
    // actor without one is expected to stay put.
    if (IsKinematic()) return m_movement ? position + m_movement->Velocity() * seconds : position;
    const Vec3 gravity = m_rigidbody->UsesGravity() ? physics::Gravity() : Vec3();
    // Uniform acceleration: with a gravity of 10 downwards, a body at rest is 10 * 2 * 2 / 2 = 20
    // units lower after 2 seconds. Collisions are not considered.
    return position + m_rigidbody->Velocity() * seconds + gravity * (seconds * seconds / 2);
}

void ActorController::Die() {
    // Set first, so that Update cannot start a second death and AttachInput cannot set a dying
    // actor thinking.
    m_isDead = true;
    if (m_weapon) m_weapon->Detach();
    m_vfx.ReturnAll();
    SetEnableThinking(false);
    StopMovement();
    // Must follow SetEnableThinking(false), which switches physics on; the other way round the
    // body would fall through the floor once its collider is off.
    SetEnablePhysics(false);
    m_collider->SetEnabled(false);
    if (m_actorLooking) m_actorLooking->DetachActorLooking();
    if (m_radialIndicator) m_radialIndicator->SetVisible(false);
    // SimulateOwner returns early for a dead actor and would leave the flag standing. Only the
    // owner writes it.
    if (IsOwner()) m_state->stun = false;

    PlayEffect(&ActorAudioData::DeathAudioClip, m_deathVfx);
    // Each handler is guarded on its own, so one that fails stops neither the others nor the
    // coroutine that removes the actor.
    for (const auto& death : GetComponents<IActorDeath>()) Guarded(*this, [&] { death->OnActorDeath(*this); });
    PlaySound(&ActorAudioData::DisappearAudioClip);
    DestroyActorHud();
    StartRoutine(DeathCoroutine());
}

Routine ActorController::DeathCoroutine() {
    // A failing listener must not keep the actor from fading and being destroyed.
    Guarded(*this, [this] {
        if (IsOwner()) KilledOnServer(*this);
        Killed(*this, DestroyActorReason::Killed);
    });
    // An actor's own death animation, if it has one, plays to its end before the fade begins.
    if (const auto animation = GetComponent<IActorDeathCoroutine>()) co_await animation->OnActorDeathCoroutine(this);
    // With a fade time of 2, the dissolve is 0.25 after half a second. A fade time of 0 skips the
    // loop, and with it the division by zero.
    for (float elapsed = 0; elapsed < m_fadeTime; elapsed += Time::Delta()) {
        m_skin.SetDissolve(elapsed / m_fadeTime);
        co_await EndOfFrame();
    }
    // Other peers keep it dissolved until the owner's word arrives.
    m_skin.SetDissolve(1);
    DestroyActor(DestroyActorReason::Killed);
}

} // namespace vx::game
