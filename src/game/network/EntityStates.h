#pragma once

// The replicated states. A template's NetworkEntity names one of them; TransformState is the default. The order of the
// properties is part of the protocol.

#include "engine/replication/EntityState.h"

namespace vx::game {
namespace states {

struct RoomState : EntityState {
    TransformProperty transform{*this, "Transform", RotationForm::Full};
    Property<bool> doorOpen{*this, "DoorOpen"};
    Property<int> roomNumber{*this, "RoomNumber"};
    Property<bool> pullThrough{*this, "PullThrough"};
    Property<int> pullThroughTime{*this, "PullThroughTime"};
};

struct DummyState : EntityState {};

struct ProjectileState : EntityState {
    TransformProperty transform{*this, "Transform", RotationForm::Packed, Smoothing::Interpolated};
};

struct ActorState : EntityState {
    TransformProperty transform{*this, "Transform", RotationForm::Packed, Smoothing::Interpolated};
    Property<float> hitPoints{*this, "HitPoints"};
    Property<float> hitPointsMax{*this, "HitPointsMax"};
    Property<bool> stun{*this, "Stun", AnimatorBinding::ToAnimator};
    Property<bool> moving{*this, "Moving", AnimatorBinding::FromAnimator};
    TriggerProperty hit{*this, "Hit", AnimatorBinding::FromAnimator};
    TriggerProperty die{*this, "Die", AnimatorBinding::FromAnimator};
    Property<bool> attack{*this, "Attack", AnimatorBinding::FromAnimator};
    Property<float> attackSpeed{*this, "AttackSpeed", AnimatorBinding::FromAnimator};
};

struct PlayerActorState : ActorState {
    TriggerProperty special{*this, "Special"};
    TriggerProperty emote{*this, "Emote"};
};

struct DungeonState : EntityState {
    Property<int> experience{*this, "Experience"};
    Property<int> previousExperienceLevel{*this, "PreviousExperienceLevel"};
    Property<int> coins{*this, "Coins"};
    Property<int> previousCoins{*this, "PreviousCoins"};
    PropertyArray<int, 4> kills{*this, "Kills[]"};
    PropertyArray<int, 4> killstreak{*this, "Killstreak[]"};
    Property<int> adventureCoins{*this, "AdventureCoins"};
    PropertyArray<int, 4> powerUpSlots{*this, "PowerUpSlots[]"};
    PropertyArray<int, 4> selectedSkill{*this, "SelectedSkill[]"};
    Property<int> cumulativeExperience{*this, "CumulativeExperience"};
    PropertyArray<float, 8> totalDamage{*this, "TotalDamage[]"};
};

struct PlayerState : EntityState {
    Property<std::string> name{*this, "Name"};
    Property<int> emojiId{*this, "EmojiID"};
    EntityProperty actorEntity{*this, "ActorEntity"};
    Property<int> adventureCoins{*this, "AdventureCoins"};
    Property<int> coins{*this, "Coins"};
    Property<int> killstreak{*this, "Killstreak"};
    Property<int> xp{*this, "XP"};
    Property<bool> gameOver{*this, "GameOver"};
    Property<int> perfectStages{*this, "PerfectStages"};
    Property<int> shopKills{*this, "ShopKills"};
    Property<int> metaXp{*this, "MetaXP"};
    Property<int> xpLevel{*this, "XPLevel"};
};

struct TransformState : EntityState {
    TransformProperty transform{*this, "Transform", RotationForm::Packed};
};

struct SupplyDropState : TransformState {
    Property<float> timer{*this, "Timer"};
    Property<bool> hidden{*this, "Hidden"};
};

struct PickupState : EntityState {
    Property<float> time{*this, "Time"};
    Property<std::string> trigger{*this, "Trigger"};
    Property<bool> drop{*this, "Drop"};
    VectorProperty position{*this, "Position", Smoothing::Interpolated};
};

struct KeyColliderState : EntityState {
    Property<std::string> trigger{*this, "Trigger"};
};

} // namespace states

// The names by which components ask for a state, or for any that extends it.
using IRoomState = states::RoomState;
using IDummyState = states::DummyState;
using IProjectileState = states::ProjectileState;
using IActorState = states::ActorState;
using IPlayerActorState = states::PlayerActorState;
using IDungeonState = states::DungeonState;
using IPlayerState = states::PlayerState;
using ITransformState = states::TransformState;
using ISupplyDropState = states::SupplyDropState;
using IPickupState = states::PickupState;
using IKeyColliderState = states::KeyColliderState;

} // namespace vx::game
