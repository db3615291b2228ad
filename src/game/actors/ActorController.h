#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorData.h"
#include "game/actors/ActorInterfaces.h"
#include "game/actors/ActorSkin.h"
#include "game/actors/PooledEffects.h"
#include "game/actors/addons/ActorSlotController.h"
#include "game/actors/teams/TeamModel.h"
#include "game/combat/modifiers/IActorDataModifier.h"
#include "game/flow/spawning/Persistence.h"
#include "game/ui/actorhud/FloatingTextQueue.h"

namespace vx {
class Animator;
class AudioClip;
class NetworkEntity;
class RigidBody;
} // namespace vx

namespace vx::game {

class ActorAudioData;
class ActorModifierController;
class ActorRadialIndicatorController;
class ActorState;
struct AudioClipBucket;
class BuffController;
class CameraService;
class FloatingTextBuilder;
class IActorShield;
class IBuff;
class IMatchPlayer;
class ISpecialMove;
class IWeapon;
class StatusEffectController;
namespace states {
struct ActorState;
}
struct ActorFloatingTextEvent;
struct DamageEvent;
struct InstantiateActorProtocolToken;
enum class DestroyActorReason;
enum class EquipmentSlots;

// The component of every player character, enemy, boss, chest and barrel. It holds the actor's identity and hit points,
// runs its thinking and its death, and connects the add-ons that it finds on itself.
//
// The peer that created an actor owns it. Only the owner moves it, thinks for it, applies damage and destroys it; every
// peer sees it die and shows its effects. Actors are pooled, so one object lives many times, from Attached to Detached.
//
// The bodies are split by topic: ActorController.cpp (life cycle), ActorDamage.cpp, ActorAttachments.cpp and
// ActorPresentation.cpp. ActorState turns network events into calls of this class.
class ActorController : public Component, public IUUID, public IPersistObject, public ICollisionListener {
public:
    static void Describe(TypeBuilder<ActorController>& type);
    ActorController();
    ~ActorController() override;

    // Life cycle
    void Attached(states::ActorState& state);
    void Detached();
    void SimulateOwner();
    void DestroyActor(DestroyActorReason reason); // nothing on other peers
    void Read() override {}

    // Identity
    const std::string& Name() const { return m_name; }
    int TeamIndex() const { return m_teamIndex; }
    EnemyType Type() const { return m_dataController->Data().Kind(); }
    NetworkEntity& Entity() const { return *m_entity; }
    bool IsAttached() const { return m_state; }
    bool IsOwner() const; // false while detached, and for a display copy
    const Ref<IMatchPlayer>& Player() const { return m_player; }

    // Parts; each may be empty
    const Ref<IActorInput>& Input() const { return m_input; } // while it is attached
    const Ref<IActorMovement>& Movement() const { return m_movement; }
    const Ref<IActorVision>& Vision() const { return m_vision; }
    void SetVision(IActorVision* vision) { m_vision = vision; }
    const Ref<IWeapon>& Weapon() const { return m_weapon; }
    void SetWeapon(IWeapon* weapon);
    const Ref<ISpecialMove>& SpecialMove() const { return m_specialMove; }
    Ref<IBuff> Buff() const;
    const Ref<vx::Animator>& Animator() const { return m_animator; }
    const Ref<vx::Collider>& Collider() const { return m_collider; }
    const Ref<ActorRadialIndicatorController>& RadialIndicator() const { return m_radialIndicator; }
    const Ref<GameObject>& Hud() const { return m_hud; }
    IActorDataModifier& ActorDataModifier() const;

    // Thinking and moving. While it thinks, the body is kinematic; otherwise it falls and slides freely.
    void AttachInput();
    void DetachInput();
    bool IsInputAttached() const { return m_input; }
    bool IsThinking() const { return m_thinking; }
    void SetEnableThinking(bool enabled);
    void SetEnablePhysics(bool enabled);
    bool IsKinematic() const;
    void StopMovement();
    vx::Bounds Bounds() const;
    Vec3 PredictedPosition(float seconds) const;

    // Hit points. Healing is negative damage. Damage, Heal and Kill send an event, so any peer may call them.
    bool IsAlive() const { return Health() > 0; }
    float Health() const; // 0 while detached
    float HitPoints() const { return Health(); }
    float MaxHealth() const;
    void SetMaxHealth(float maximum);
    float CurrentHitPoints() const { return m_currentHitPoints; } // as this peer last saw them
    void Damage(float amount);
    void Heal(float amount);
    void Kill();
    // These act on the owner.
    void GiveHitPoints(float amount);
    void Stun(float seconds); // stuns add up
    void Knockback(Vec3 force, float stunTime);
    void Charge(float seconds, Vec3 force);
    bool IsStunned() const;
    const Ref<ActorController>& LastAttacker() const { return m_lastAttacker; }
    Vec3 LastAttackerPosition() const { return m_lastAttackerPosition; }
    double LastAttackTime() const { return m_lastAttackTime; }

    // Attachments. The first two are steps of Attached that also dress a display copy, which has no entity.
    void LoadModifierData(std::string_view modifierJson);
    void AttachAttachables();
    GameObject& GetAttachmentPoint(std::string_view name) const; // throws for an unknown name
    bool CanPickup() const;
    void EquipItem(std::string_view key); // skips an unknown key
    void AddAttachment(EquipmentSlots slot, std::string_view attachmentPointName, const GameObject& prefab);
    void RemoveAttachments(EquipmentSlots slot);
    Ref<IActorSlot> GetSlot(eActorSlot kind) const;

    // Presentation
    void CreateActorHud(IMatchPlayer* player);
    void DestroyActorHud();
    // Every peer shows it. One text leaves in each frame, the newest first.
    void SetFloatingText(std::string text, Color colour, float duration, FloatingTextQueue queue);
    void BroadcastSelectedBuffs();
    GameObject& InstantiateVfx(const GameObject& prefab);
    void PlayFootStepAudio() const;
    GameObject& IndicatorTransform() const { return m_indicatorTransform ? *m_indicatorTransform : Object(); }
    // Formats nothing while the "Actor" channel is silent.
    template <class... Args> void Log(fmt::format_string<const Args&...> format, const Args&... args) const {
        WriteToLog(format, fmt::make_format_args(args...));
    }

    Multicast<GameObject&> AttachmentAdded, AttachmentRemoved;
    Multicast<float /*current*/, float /*previous*/, float /*maximum*/> HitPointsChanged;
    // Raised with Killed when it dies, and with Destroyed when it detaches, whether it died or not.
    Multicast<ActorController&, DestroyActorReason> Killed;
    Multicast<ActorController&, DestroyActorReason> Destroyed;
    Multicast<ActorController&> KilledOnServer;
    Multicast<ActorController&, bool> Enabled; // thinking went on or off
    Multicast<ActorController&> Stunned;
    Multicast<ActorController* /*target*/> TargetSpotted, TargetCleared;
    Multicast<ActorController&> Think; // when thinking starts, and at the end of every frame
    Multicast<IActorInput&, bool> InputAttached;
    Multicast<ActorController&> Moved;
    Multicast<ActorController&, int /*old*/, int /*new*/> TeamChanged;
    Multicast<IWeapon&> WeaponAttached, WeaponDetached;

private:
    friend class ActorState;
    using Sound = Ref<AudioClip> (ActorAudioData::*)() const;

    // ActorController.cpp
    void Awake() override;
    void FindParts();
    void Update() override;
    void TakeIdentity(const InstantiateActorProtocolToken& token);
    void TakeLoadout(const InstantiateActorProtocolToken& token);
    void StartHitPoints(float requested);
    void AttachMovement();
    bool IsCameraTarget() const { return m_teamIndex == FRIENDLY_TEAM || m_teamIndex == ENEMY_TEAM; }
    Routine ThinkRoutine();
    void Settle();
    void Die();
    Routine DeathCoroutine();

    // ActorDamage.cpp
    float MissingHitPoints() const { return std::max(0.0f, MaxHealth() - Health()); }
    void ReceiveDamage(const DamageEvent& event);
    bool IsSpared(const DamageEvent& event) const;
    void ShowDamageNumbers(float damage, float bonus);
    void RememberAttacker(ActorController* attacker);
    void ForgetAttacker() { RememberAttacker(nullptr); }
    void ChangeVelocity(Vec3 change);
    void OnHitPointsChanged();
    void OnHitPointsMaxChanged();
    void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
    void OnCollisionStay(const Collision& collision) override;

    // ActorAttachments.cpp
    void RegisterAttachmentPoints();
    void RemoveAllAttachments();
    void InstallSpecialMove(IWeapon& weapon);
    void OnWeaponDetached();
    void GiveSpecialUse();
    void AttachStatusEffect(std::string_view key, float lifeTime);
    void OnStatusEffectDestroyed(StatusEffectController& effect);

    // ActorPresentation.cpp
    FloatingTextBuilder& QueueText(std::string text, Color colour, FloatingTextQueue queue);
    void SendNextFloatingText();
    void ShowFloatingText(const ActorFloatingTextEvent& event);
    void PlaySound(Sound sound) const;
    void PlayEffect(Sound sound, const GameObject* vfx);
    void PlaySpawnEffects();
    void WriteToLog(fmt::string_view format, fmt::format_args args) const;

    ServiceRef<GameService> m_gameService;
    ServiceRef<CameraService> m_cameraService;

    // Configured
    std::string m_actorName;
    Ref<ActorDataController> m_actorDataPrefab; // for an actor without a stat table on its own object
    Ref<vx::Animator> m_animator;
    Ref<BuffController> m_buffController;
    std::vector<Ref<ActorSlotController>> m_slots;
    std::vector<Ref<GameObject>> m_transformAnchors;
    Ref<GameObject> m_actorHudPrefab, m_floatingTextPrefab, m_floatingTextTransform, m_indicatorTransform;
    Ref<GameObject> m_healVfx, m_hitVfx, m_spawnVfx, m_deathVfx, m_stunEffectInstance;
    Ref<ActorAudioData> m_audioData;
    float m_fadeTime = 2;

    // Found on waking
    Ref<NetworkEntity> m_entity;
    Ref<RigidBody> m_rigidbody;
    Ref<vx::Collider> m_collider;
    Ref<ActorDataController> m_dataController;
    Ref<ActorModifierController> m_modifierController;
    Ref<IActorInput> m_actorInput;
    Ref<IActorMovement> m_movement;
    Ref<IActorLooking> m_actorLooking;
    Ref<IActorVision> m_vision;
    Ref<ActorRadialIndicatorController> m_radialIndicator;
    std::vector<Ref<IActorAttachable>> m_actorAttachables;
    std::map<std::string, Ref<GameObject>, std::less<>> m_attachmentPoints;
    Vec3 m_authoredScale{1};

    // Of the current life
    states::ActorState* m_state = nullptr; // held by the entity on this same object
    std::string m_name;
    int m_teamIndex = FRIENDLY_TEAM;
    Ref<IMatchPlayer> m_player;
    Ref<IActorInput> m_input;
    Ref<IWeapon> m_weapon;
    Ref<ISpecialMove> m_specialMove;
    std::map<EquipmentSlots, std::vector<Ref<GameObject>>> m_attachments;
    std::map<std::string, Ref<StatusEffectController>> m_statusEffects; // by attachment point
    RoutineHandle m_thinkRoutine;
    bool m_thinking = false;
    bool m_isDead = false;
    int m_framesVelocityApproximatelyZero = 0;
    double m_stunTime = 0; // when the stun ends
    float m_currentHitPoints = 0;
    Ref<ActorController> m_lastAttacker;
    Vec3 m_lastAttackerPosition;
    double m_lastAttackTime = 0;
    Ref<GameObject> m_hud;
    std::vector<Ref<IActorHud>> m_hudParts;
    std::vector<FloatingTextBuilder> m_floatingTextBuffer;
    PooledEffects m_vfx;
    ActorSkin m_skin;
};

} // namespace vx::game
