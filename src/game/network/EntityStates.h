/*
 * Lays out the values that entities share between peers. A property is given the state itself and
 * a name in its initializer, which is how it joins the list that Properties() returns. A derived
 * state starts with its base's properties, because C++ builds the base first. The protocol
 * registers these types under fixed numbers, and components ask for them by the aliases at the
 * end.
 */
#pragma once

// The replicated states. A template's NetworkEntity names one of them; TransformState is the default. The order of the
// properties is part of the protocol.

#include "engine/replication/EntityState.h"

namespace vx::game {
namespace states {

struct RoomState : EntityState {
    // The rotation goes in its full form here, while the other transforms in these states use the
    // packed one.
    TransformProperty transform{*this, "Transform", RotationForm::Full};
    ValueProperty<bool> doorOpen{*this, "DoorOpen"};
    ValueProperty<int> roomNumber{*this, "RoomNumber"};
    ValueProperty<bool> pullThrough{*this, "PullThrough"};
    ValueProperty<int> pullThroughTime{*this, "PullThroughTime"};
};

// Carries no properties, for an entity that has to exist on the peers but has no values to share.
struct DummyState : EntityState {};

struct ProjectileState : EntityState {
    TransformProperty transform{*this, "Transform", RotationForm::Packed, Smoothing::Interpolated};
};

struct ActorState : EntityState {
    TransformProperty transform{*this, "Transform", RotationForm::Packed, Smoothing::Interpolated};
    ValueProperty<float> hitPoints{*this, "HitPoints"};
    ValueProperty<float> hitPointsMax{*this, "HitPointsMax"};
    // The one bound value here that flows into the animator; Moving, Hit, Die, Attack and
    // AttackSpeed are taken from it.
    ValueProperty<bool> stun{*this, "Stun", AnimatorBinding::ToAnimator};
    ValueProperty<bool> moving{*this, "Moving", AnimatorBinding::FromAnimator};
    TriggerProperty hit{*this, "Hit", AnimatorBinding::FromAnimator};
    TriggerProperty die{*this, "Die", AnimatorBinding::FromAnimator};
    ValueProperty<bool> attack{*this, "Attack", AnimatorBinding::FromAnimator};
    ValueProperty<float> attackSpeed{*this, "AttackSpeed", AnimatorBinding::FromAnimator};
};

// Special and Emote have no animator binding, and they come after the nine properties of
// ActorState.
struct PlayerActorState : ActorState {
    TriggerProperty special{*this, "Special"};
    TriggerProperty emote{*this, "Emote"};
};

struct DungeonState : EntityState {
    ValueProperty<int> experience{*this, "Experience"};
    ValueProperty<int> previousExperienceLevel{*this, "PreviousExperienceLevel"};
    ValueProperty<int> coins{*this, "Coins"};
    ValueProperty<int> previousCoins{*this, "PreviousCoins"};
    // The elements of an array share one name, ending in brackets, so a list of names has to drop
    // repeats to show it once.
    PropertyArray<int, 4> kills{*this, "Kills[]"};
    PropertyArray<int, 4> killstreak{*this, "Killstreak[]"};
    ValueProperty<int> adventureCoins{*this, "AdventureCoins"};
    PropertyArray<int, 4> powerUpSlots{*this, "PowerUpSlots[]"};
    PropertyArray<int, 4> selectedSkill{*this, "SelectedSkill[]"};
    ValueProperty<int> cumulativeExperience{*this, "CumulativeExperience"};
    PropertyArray<float, 8> totalDamage{*this, "TotalDamage[]"};
};

struct PlayerState : EntityState {
    ValueProperty<std::string> name{*this, "Name"};
    ValueProperty<int> emojiId{*this, "EmojiID"};
    EntityProperty actorEntity{*this, "ActorEntity"};
    ValueProperty<int> adventureCoins{*this, "AdventureCoins"};
    ValueProperty<int> coins{*this, "Coins"};
    ValueProperty<int> killstreak{*this, "Killstreak"};
    ValueProperty<int> xp{*this, "XP"};
    ValueProperty<bool> gameOver{*this, "GameOver"};
    ValueProperty<int> perfectStages{*this, "PerfectStages"};
    ValueProperty<int> shopKills{*this, "ShopKills"};
    ValueProperty<int> metaXp{*this, "MetaXP"};
    ValueProperty<int> xpLevel{*this, "XPLevel"};
};

struct TransformState : EntityState {
    TransformProperty transform{*this, "Transform", RotationForm::Packed};
};

// Extends TransformState, so code that asks for ITransformState accepts it too, and Transform
// comes ahead of Timer and Hidden.
struct SupplyDropState : TransformState {
    ValueProperty<float> timer{*this, "Timer"};
    ValueProperty<bool> hidden{*this, "Hidden"};
};

struct PickupState : EntityState {
    ValueProperty<float> time{*this, "Time"};
    ValueProperty<std::string> trigger{*this, "Trigger"};
    ValueProperty<bool> drop{*this, "Drop"};
    // A bare position: the state holds no rotation for a pickup.
    VectorProperty position{*this, "Position", Smoothing::Interpolated};
};

struct KeyColliderState : EntityState {
    ValueProperty<std::string> trigger{*this, "Trigger"};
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
