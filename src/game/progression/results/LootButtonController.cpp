/*
 * Plays a reward's sound, fills in its picture and name if it is an item, and counts its number up
 * over about a second. A bonus is counted in a second run that starts where the first ended. The
 * counter announces that it is done, and an item also announces itself half a second after it is
 * shown, so a listener hears from an item twice.
 */
#include "game/progression/results/LootButtonController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/blocks/ValueMath.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float SMOOTHSTEP_DURATION = 1;
constexpr float ITEM_SECONDS = 0.5f;
constexpr float BONUS_MESSAGE_SECONDS = 3;

} // namespace

void LootButtonController::Describe(TypeBuilder<LootButtonController>& type) {
    type.Field("m_hudImage", &LootButtonController::m_hudImage)
        .Field("m_rarityImage", &LootButtonController::m_rarityImage)
        .Field("m_hudText", &LootButtonController::m_hudText)
        .Field("m_nameText", &LootButtonController::m_nameText)
        .Field("m_coinsClip", &LootButtonController::m_coinsClip)
        .Field("m_itemClip", &LootButtonController::m_itemClip);
}

void LootButtonController::Initialise(int baseCollected, int bonusCollected, const InventoryViewData* item) {
    // A count left from an earlier call would write into the same text.
    StopAllRoutines();
    PlaySound(item ? m_itemClip : m_coinsClip);
    if (item) ShowItem(*item);
    StartRoutine(RackUp(baseCollected, bonusCollected));
}

void LootButtonController::ShowItem(const InventoryViewData& item) {
    const auto& inventory = GetService<InventoryService>();
    m_hudImage->SetSprite(item.m_sprite);
    m_rarityImage->SetSprite(inventory.GetRaritySprite(inventory.GetItemRarity(item.m_key)));
    m_nameText->SetText(item.m_name);
    After(ITEM_SECONDS, [] { Announce(ITEM_SHOWN); });
}

Routine LootButtonController::RackUp(int baseCollected, int bonusCollected) {
    co_await CountUp(0, baseCollected);
    if (bonusCollected > 0) {
        ShowGameMessage(Object(), "Thief Bonus!", BONUS_MESSAGE_SECONDS);
        PlaySound(m_coinsClip);
        co_await CountUp(baseCollected, SaturatingAdd(baseCollected, bonusCollected));
    }
    // CountUp returns without waiting when there is nothing to count, so this frame keeps COUNTED
    // apart from the start.
    co_await NextFrame();
    Announce(COUNTED);
}

// Rounds up, so that a single item never reads 0.
Routine LootButtonController::CountUp(int from, int to) {
    for (float elapsed = Time::Delta(); from != to && elapsed < SMOOTHSTEP_DURATION; elapsed += Time::Delta()) {
        // A quarter of the way from 0 to 10, the smoothstep gives about 0.156, so 1.56 is shown as
        // 2.
        m_hudText->SetText(
            fmt::format("{:.0f}", std::ceil(std::lerp(from, to, SmoothStep(0, 1, elapsed / SMOOTHSTEP_DURATION)))));
        co_await NextFrame();
    }
    // The loop ends short of the full share, so the exact target is written here.
    m_hudText->SetText(std::to_string(to));
}

} // namespace vx::game
