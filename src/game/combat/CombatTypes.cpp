/*
 * Adds the combat classes to a type registry, in groups by subject. It keeps no state and returns
 * nothing; its whole effect is on the registry passed in. Classes are listed by their concrete
 * types, so interfaces such as IStatusEffect and plain helpers such as BlinkingCountdown do not
 * appear. A new class needs its header included above as well as its name in a list.
 */
#include "game/combat/CombatTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/combat/buffs/BuffController.h"
#include "game/combat/buffs/StatusEffectController.h"
#include "game/combat/damage/ActorShieldController.h"
#include "game/combat/damage/BlastController.h"
#include "game/combat/damage/DamageComponent.h"
#include "game/combat/damage/DecalController.h"
#include "game/combat/damage/ForceBarrier.h"
#include "game/combat/damage/ShieldZones.h"
#include "game/combat/modifiers/ModifierHolders.h"
#include "game/combat/pickups/Consumables.h"
#include "game/combat/projectiles/HitBehaviours.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/combat/projectiles/ProjectileDeaths.h"
#include "game/combat/projectiles/ProjectileMovements.h"
#include "game/combat/specials/MineController.h"
#include "game/combat/specials/ProjectileSpecials.h"
#include "game/combat/specials/SpecialZones.h"
#include "game/combat/weapons/ChargeWeaponController.h"
#include "game/combat/weapons/ProjectileAnchorController.h"
#include "game/combat/weapons/WeaponAids.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/ui/actorhud/ProgressRadialController.h"

namespace vx::game {

void RegisterCombatTypes(TypeRegistry& types) {
    // BuffController's m_modifierData refers to a ModifierDataController, so the buffs depend on
    // this group as well as on their own.
    types.Add<ModifierDataController, ModifierDataBlobArray, FloatModifierController, SlotFloatModifierController,
              ActorMaxHpSlotFloatModifier>();
    types.Add<WeaponController, ProjectileAnchorController, ChargeWeaponController, ActorWeaponVisibleFilter,
              LaserSightController, ParabolicArcIndicatorController, WeaponSwitchController>();
    types.Add<ProjectileController, StraightProjectileMovement, HomingProjectileMovement, ParabolicProjectileMovement,
              ProjectileLookInDirectionMoved, ProjectileAfterDistanceController>();
    types.Add<PierceComponent, RicochetComponent, WallBounceComponent>();
    types.Add<ProjectileBlastDeath, ProjectileInstantiateOnDeath, ProjectileInstantiateShieldOnDeath,
              ParticleSystemProjectileDeathController>();
    // DamageComponent and ActorDamageableController are the two ends of a hit: the first decides
    // that it counts, and the second works out its value.
    types.Add<DamageComponent, ActorDamageableController, BlastController, DecalController, ForceBarrier>();
    // The heal and invincibility shields add no members to ActorShieldController, but they are
    // types of their own and need their own entries to be told apart from it.
    types.Add<DamageShieldController, StunController, ShieldController, ActorShieldController,
              ActorHealShieldController, ActorInvincibilityShieldController>();
    types.Add<BuffController, StatusEffectController>();
    types.Add<HealthConsumableController, InvincibilityConsumableController, ReplenishSpecialConsumableController,
              ModifierConsumableController, ProgressRadialController>();
    types.Add<SpecialWeaponController, SpecialAirstrikeController, SpecialGrenadeController,
              SpecialWeaponTargetController, SpecialMineController, SpecialShieldController, MineController,
              SpecialShieldSpawnController, SpecialHealSpawnController>();
}

} // namespace vx::game
