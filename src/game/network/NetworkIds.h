#pragma once

// The numbers under which peers know templates and scenes. New rows go at the end.

#include <array>
#include <string_view>

namespace vx::game {

namespace NetworkTemplateIds {

// A template's id is its place in this list, counted from 1. Only these can be created as entities during a game.
inline constexpr auto NAMES = std::to_array<std::string_view>({
    "AirStrikeBlastSphere",
    "AirStrikeGoldBlastSphere",
    "BarrelBlastSphere",
    "BombBlastSphere",
    "GrenadeBlastSphere",
    "ParabolicBlastSphere",
    "Consumable_AdventureCoins",
    "Consumable_AdventureCoinsMedium",
    "Consumable_Coins",
    "Consumable_Heal", // 10
    "Consumable_Invincibility",
    "Consumable_Rage",
    "Consumable_ReplenishSpecial",
    "ExplodingBarrel",
    "KeyTest",
    "Key_Barrier",
    "Key_Barrier3M",
    "Pickup_Bomb",
    "Pickup_Key",
    "HealSupplyDrop", // 20
    "OneShotPowerupSupplyDrop",
    "PowerupSupplyDrop",
    "SkillSelectSupplyDrop",
    "SupplyDrop",
    "CameraShake",
    "Player_Female",
    "Player_Female_02",
    "Player_Male",
    "Player_Male_02",
    "BlastDecal", // 30
    "BlastIndicatorDecal",
    "BossEnemyMaeBot",
    "BossEnemySnakeBojo",
    "BossEnemySonOfMaeBot",
    "EnemyBadlander01",
    "EnemyBadlander02",
    "EnemyChest",
    "EnemyCritter",
    "EnemyDestructibleCrate",
    "EnemyDrone01", // 40
    "EnemyDrone02",
    "EnemyExplodingBarrel",
    "EnemyHockeyGuy",
    "EnemyJetpacker",
    "EnemyMohawkGirl",
    "EnemyPolice01",
    "EnemyPolice02",
    "EnemyPolice03",
    "EnemyRobotEasy",
    "EnemyRobotHard", // 50
    "EnemyRobotMiner01",
    "EnemyRobotMiner02",
    "EnemyRobotModerate",
    "EnemyRoomObstacle_FastBullet",
    "EnemyRoomObstacle_ParabollicBullet",
    "EnemyRoomObstacle_PoisonBullet",
    "EnemyRoomObstacle_SawBlade",
    "EnemyRoomObstacle_SlowBullet",
    "EnemySawBlade",
    "EnemyScarface", // 60
    "EnemySpawnBooth_MaleHockey",
    "EnemySpiderling",
    "EnemyTurret01",
    "EnemyTurret02",
    "MatchPlayer",
    "Hazard_Bullet",
    "Hazard_LavaBall",
    "Hazard_ParabolicBlastObstacle",
    "Hazard_SawDisc",
    "PlayerProjectile_AssaultRifle", // 70
    "PlayerProjectile_Hammer",
    "PlayerProjectile_LaserBeam",
    "PlayerProjectile_RPG",
    "Projectile_BigNSlow",
    "Projectile_EnergyBallPuprle",
    "Projectile_EnergyStarHard",
    "Projectile_Fast_Moderate",
    "Projectile_Fast_Easy",
    "Projectile_Fast_Sniper",
    "Projectile_FlameBeam", // 80
    "Projectile_Hammer",
    "Projectile_LaserBeam",
    "Projectile_ParabolicBlastBullet",
    "Projectile_ParabolicBullet",
    "Projectile_PlasmaModerate",
    "Projectile_PoisonEasy",
    "Projectile_PoisonHard",
    "Projectile_PoisonModerate",
    "Projectile_RobotEasy",
    "Projectile_RobotModerate", // 90
    "Projectile_RPG",
    "Projectile_SawDisc",
    "Special_Mine",
    "Special_Nuke",
    "Special_NukeGold",
    "HealShield",
    "InvincibilityShield",
    "StunShield",
    "FX_OnDeathCloud",
    "FX_OnDeathCloud_Enemy", // 100
    "FX_OnDeathCloud_EnemyBoss",
    "FX_StatusOnFire",
});

} // namespace NetworkTemplateIds

namespace NetworkSceneIds {

// A scene's id is its place in this list, counted from 0. Only these can be the scene of a session.
inline constexpr auto ALL_SCENES = std::to_array<std::string_view>({
    "Boot",
    "Home",
    "DefaultGameMode",
    "TEST_FTUE_Dungeon",
    "OutrunGameMode",
    "TEST_Mechanics_Dungeon",
    "LinearDungeon",
});

// Both throw for a scene that is not in the list.
int GetSceneIndex(std::string_view name);
std::string_view GetSceneName(int index);

} // namespace NetworkSceneIds
} // namespace vx::game
