/*
 * Turns one catalogue entry into a card that a player can buy, and keeps its price and button in
 * step with the player's coins and buff level. Initialise binds the card to a player and an entry;
 * OnDisable lets the player go, after which a press does nothing. IsAtLastLevel and Price read
 * through Buffs(), which runs CanOffer again at each call, so callers test Buffs() first. A
 * purchase is also broadcast as a message, on which the lite cards redraw themselves.
 */
#include "game/progression/merchant/BuffOffer.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/combat/buffs/IBuff.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/WidgetMotion.h"
#include "game/ui/menus/PausePopups.h"

namespace vx::game {

constexpr float MESSAGE_SECONDS = 1;
constexpr float MESSAGE_SIZE = 72;
constexpr float PURCHASE_SWELL = 1.1f;

void BuffOffer::Describe(TypeBuilder<BuffOffer>& type) {
    type.Field("m_itemText", &BuffOffer::m_itemText)
        .Field("m_descriptionText", &BuffOffer::m_descriptionText)
        .Field("m_costText", &BuffOffer::m_costText)
        .Field("m_iconImage", &BuffOffer::m_iconImage)
        .Field("m_buyButton", &BuffOffer::m_buyButton)
        .Field("m_buttonStateSprites", &BuffOffer::m_buttonStateSprites)
        .Field("m_confirmChoiceAudioClip", &BuffOffer::m_confirmChoiceAudioClip)
        .Method("OnBuyButtonPressed", &BuffOffer::OnBuyButtonPressed);
}

bool BuffOffer::CanOffer(const IMatchPlayer& player, const BuffShopData& data) {
    const Ref<ActorController> actor = player.Actor();
    const Ref<IBuff> buffs = actor && actor->IsAlive() ? actor->Buff() : nullptr;
    // Prices start at level one: a count of 1 looks up entry 0, and a count of 3 entry 2. A level
    // past the end of the list has no price, which takes the buff off offer.
    return buffs && buffs->IsBuffAvailable(data.m_key) &&
           HasIndex(data.m_costsPerLevel, buffs->GetBuffCount(data.m_key) - 1);
}

void BuffOffer::Initialise(IMatchPlayer& player, const BuffShopData& data) {
    m_player = player;
    // The entry is copied, so the card does not depend on how long the caller keeps its own. The
    // full merchant passes one out of a temporary list.
    m_data = data;
    player.AdventureCoins.Changed.AddUnique(this, &BuffOffer::OnAdventureCoinsValueChanged);
    m_itemText->SetText(data.m_name);
    m_descriptionText->SetText(data.m_description);
    m_iconImage->SetSprite(data.m_icon);
    SetInformation();
}

void BuffOffer::OnDisable() {
    // Undoes the subscription made in Initialise, so that a hidden card stops hearing about coins.
    // It has to come before m_player is cleared.
    if (m_player) m_player->AdventureCoins.Changed.RemoveAll(this);
    m_player = nullptr;
}

Ref<IBuff> BuffOffer::Buffs() const {
    return m_player && CanOffer(*m_player, m_data) ? m_player->Actor()->Buff() : nullptr;
}

bool BuffOffer::IsAtLastLevel() const {
    return Buffs()->GetBuffCount(m_data.m_key) >= Buffs()->GetMaxLevel(m_data.m_key);
}

// Valid only while Buffs() is not empty, since CanOffer is what proves that the index exists. With
// costs of 10, 20 and 30, a count of 2 gives 20.
int BuffOffer::Price() const { return m_data.m_costsPerLevel[Buffs()->GetBuffCount(m_data.m_key) - 1]; }

void BuffOffer::SetInformation() {
    m_buyButton->Object().SetActive(Buffs() && !IsAtLastLevel());
    if (!Buffs()) return;
    m_costText->SetText(std::to_string(Price()));
    // Uses the coin handler, so that the button's sprite is chosen in one place. The handler
    // ignores its second argument, so 0 will do.
    OnAdventureCoinsValueChanged(m_player->AdventureCoins, 0);
}

void BuffOffer::OnAdventureCoinsValueChanged(int current, int) {
    // The order of the tests matters: Price() dereferences Buffs(), so it may run only after that
    // test. Holding exactly the price is enough.
    const bool affordable = Buffs() && !IsAtLastLevel() && current >= Price();
    const ButtonState state = affordable ? BUTTON_STATE_AFFORDABLE : BUTTON_STATE_UNAFFORDABLE;
    m_buyButton->GetComponent<Image>()->SetSprite(m_buttonStateSprites.at(state));
}

void BuffOffer::OnBuyButtonPressed() {
    if (!Buffs()) return;
    if (IsAtLastLevel()) return Say("Max level reached");
    if (m_player->AdventureCoins < Price()) return Say("Not enough coins");
    Buy();
}

void BuffOffer::Buy() {
    // Paid before Give, because Price() follows the present level. With costs of 10 and 20 and a
    // count of 1 this takes 10; once the level had risen it would take 20.
    m_player->AdventureCoins.SetValue(m_player->AdventureCoins - Price());
    GetService<MessageService>().BroadcastMessage<Messages::AdventureShopItemPressed>();
    // The swell ends the card's other tweens, and a quick finger may have caught it still turning in.
    tween::Complete(Object());
    Swell(Object(), PURCHASE_SWELL).SetEase(Ease::InOutSine).InRealTime();
    GetService<AudioService>().PlayOneShot2D(m_confirmChoiceAudioClip);
    Buffs()->Give(m_data.m_key, m_data.m_name);
    Say("Acquired!");
    SetInformation();
}

void BuffOffer::Say(std::string message) {
    ShowGameMessage(Object(), std::move(message), MESSAGE_SECONDS, MESSAGE_SIZE);
}

void MerchantLiteChoiceButtonController::OnEnable() {
    GetService<MessageService>().RegisterListener<Messages::AdventureShopItemPressed>(this,
                                                                                      [this] { SetInformation(); });
}

void MerchantLiteChoiceButtonController::OnDisable() {
    // This override replaces the base one, which must still run to drop the coin subscription.
    BuffOffer::OnDisable();
    GetService<MessageService>().UnregisterListeners(this);
}

void MerchantChoiceButtonController::Describe(TypeBuilder<MerchantChoiceButtonController>& type) {
    type.Base<BuffOffer>().Field("m_valueText", &MerchantChoiceButtonController::m_valueText);
}

void MerchantChoiceButtonController::SetInformation() {
    BuffOffer::SetInformation();
    const Ref<IBuff> buffs = Buffs();
    if (!buffs) return;
    const std::string& key = Data().m_key;
    const auto shown = [&](float value) { return fmt::format("{}{}", GetValuePrefix(), StatisticText(value)); };
    const std::string now = shown(buffs->GetValues(key).at(0).m_value);
    // Returns before a next value is looked up, as the last level has none to show.
    if (IsAtLastLevel()) return m_valueText->SetText(now + " Max");
    // RESTORE_SPECIAL shows its maximum level as the next value, while other keys ask the buff.
    // With values that print as 1 and 2, FRONT_SHOT reads "LV 1 -> LV 2".
    const float next = key == "RESTORE_SPECIAL" ? static_cast<float>(buffs->GetMaxLevel(key))
                                                : buffs->GetNextValues(key).at(0).m_value;
    m_valueText->SetText(now + " -> " + shown(next));
}

std::string_view MerchantChoiceButtonController::GetValuePrefix() const {
    constexpr std::array<std::string_view, 7> LEVELLED{"WALL_BOUNCE",   "FRONT_SHOT", "PIERCE",  "MULTI_SHOT",
                                                       "DIAGONAL_SHOT", "SIDE_SHOT",  "RICOCHET"};
    if (Contains(LEVELLED, Data().m_key)) return "LV ";
    return Data().m_key == "RESTORE_HP" ? "HP " : "";
}

} // namespace vx::game
