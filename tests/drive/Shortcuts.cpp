/*
 * These commands reach into the game's services instead of touching the screen. StartCommand looks
 * up a mode for the scene, opens the connection screen with it and steps the driver until the
 * scene has changed. FallCommand acts on the running game at once, and VeteranCommand changes
 * talents, gear and profile before it saves them. Where a command cannot do its work, it ends in
 * Fail.
 */
#include "drive/Shortcuts.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Scenes.h"
#include "game/actors/ActorController.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/ProgressRecords.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/talents/TalentService.h"
#include "game/ui/lobby/ConnectionScreenController.h"

namespace vx::game {

void StartCommand(Driver& driver, Arguments& arguments, Json&) {
    const std::string scene = arguments.Rest();
    // Modes name their scene, not the other way round, so they are loaded one by one until one
    // matches; of several, the first in the list is played.
    const auto isPlayedThere = [&](const std::string& path) {
        return Content::Load<GameModeDefinition>(path).DefaultConfiguration().SceneName() == scene;
    };
    const std::vector<std::string> modes = Content::List("data/modes");
    const auto mode = std::ranges::find_if(modes, isPlayedThere);
    if (mode == modes.end()) Fail("no mode is played in \"{}\"", scene);

    GameService& game = GetService<GameService>();
    // The flag is only ever set here: FTUE_SCENE leaves it as it was, any other scene turns it on.
    game.PlayerProfile().m_ftueCompleted |= scene != GameService::FTUE_SCENE;
    game.Initialize();
    // The way in that the play button takes, so that the front end is left as a player leaves it.
    const auto& connecting =
        *Content::LoadTemplate("templates/ui/lobby/ConnectionScreen").GetComponent<ConnectionScreenController>();
    ConnectionScreenController::Open(connecting, Content::Load<GameModeDefinition>(*mode));
    // Returns as soon as the scene is current, so the next command already finds the dungeon;
    // after 10 seconds without it, the command fails.
    if (!driver.StepUntil(10, [&] { return Scenes::Current() == scene; })) Fail("the dungeon did not load");
}

void FallCommand(Driver&, Arguments&, Json&) {
    const Ref<ActorController> hero = GetService<GameService>().LocalPlayerActor();
    if (!hero || !hero->IsAlive()) Fail("there is no living player");
    hero->Kill();
}

void VeteranCommand(Driver&, Arguments& arguments, Json&) {
    const float share = Clamp01(arguments.Number());
    const auto shareOf = [share](int highest) { return RoundToInt(share * static_cast<float>(highest)); };

    auto& talents = GetService<TalentService>();
    // Levels start at 0, so the highest is one less than their count: at a share of 0.5, a talent
    // with 5 levels is set to level 2.
    for (const TalentData& talent : talents.Talents())
        talents.SetTalentLevel(talent.m_profileKey, shareOf(talent.LevelCount() - 1));

    auto& inventory = GetService<InventoryService>();
    std::vector<InventoryItem> items = inventory.Items();
    // Rising rarity equips the best permitted items last, so that they stay where one item takes
    // another's place. The sort works on a separate list and leaves the inventory's order alone.
    std::ranges::stable_sort(items, {}, &InventoryItem::m_rarity);
    for (const InventoryItem& item : items) {
        if (static_cast<int>(item.m_rarity) <= shareOf(static_cast<int>(Rarity::LEGENDARY)))
            inventory.Equip(item.m_key, true);
    }

    auto& store = GetService<PlayerProfileService>();
    auto& profile = store.Load<PlayerProfileData>();
    profile.m_ftueCompleted = true;
    profile.m_playerLevel = profile.m_numAdventuresCompleted = 9;
    // Saving comes last, after the talents and gear above have been changed through their
    // services.
    store.Save(profile);
    store.Save<TalentProfileData>();
    store.Save<InventoryProfileData>();
}

} // namespace vx::game
