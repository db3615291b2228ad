#pragma once

// What travels on the MessageService.

#include "engine/base/Ref.h"
#include "game/core/profile/InventoryData.h"
#include "game/core/profile/ResourceType.h"

#include <functional>
#include <string>

namespace vx {
class Sprite;
enum class DisconnectReason;
} // namespace vx

namespace vx::game {

class IMatchDataProvider;
class Skill;
class SpecialShieldSpawnController;

// What the context button of the match shows and does.
struct ActionButtonData {
    std::string m_text;
    Ref<Sprite> m_icon;
    std::function<void()> m_action;
};

namespace Messages {

// Networking

struct ServerStarted {};
struct HostDisconnected {};
struct ServerShutdownBegin {
    bool quitting = false;
    bool hostDisconnected = false;
    DisconnectReason reason{};
};
struct ServerShutdownDone {
    bool quitting = false;
    bool hostDisconnected = false;
    DisconnectReason reason{};
};
struct NetworkGameInfo {
    std::string text;
};

// The saved run

// Whoever has state to keep in the saved run inserts it now.
struct BeforePersistGame {
    IMatchDataProvider* provider = nullptr;
};
struct ReadMatchData {};
struct SaveMatchData {};

// The match

struct PauseGame {
    bool paused = false;
};
struct ShowGameTimerMessage {};
struct LootPickedUpmessage {};
struct PushActionButtonData {
    ActionButtonData m_data;
};
struct ResetActionButtonData {};
struct ShieldSpecialCreated {
    Ref<SpecialShieldSpawnController> m_controller;
};
struct ShieldSpecialRemoved {
    Ref<SpecialShieldSpawnController> m_controller;
};
struct GameMessageAlert {
    std::string messageText;
};
struct FloorSwitchActivated {
    int switchID = 0;
};

// Skills and shops

struct SkillSelectionPressed {};
struct SkillSelectionMade {
    const Skill* skill = nullptr; // for the length of the broadcast
};
struct SkillSelectionHidden {};
struct AdventureShopItemPressed {};
struct AdventureShopItemMade {
    const Skill* skill = nullptr; // for the length of the broadcast
    int cost = 0;
    int pathID = 0;
};

// Screens and widgets

// Tells the widget of that name to reveal or refresh itself.
struct UITransitionMessage {
    std::string componentName;
    ResourceType resourceType = ResourceType::Coins;
};
struct ResourceChangedMessage {
    ResourceType resourceType = ResourceType::Coins;
    int newAmount = 0;
    int oldAmount = 0;
};
struct EnergyRefreshedMessage {};
struct BottomBarButtonPressed {
    int buttonID = 0;
};
struct EqupItemMessage {
    Ref<Sprite> sprite;
    std::string title;
    std::string description;
    bool equip = false;
    std::string inventoryKey;
    std::string slotType;
    Rarity rarity = Rarity::COMMON;
};
struct ExperienceTextPunchFinished {};
struct ExperienceTweenFinished {
    int level = 0;
};

} // namespace Messages
} // namespace vx::game
