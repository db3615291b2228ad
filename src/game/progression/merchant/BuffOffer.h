#pragma once

#include "engine/scene/Component.h"
#include "game/progression/merchant/BuffShopData.h"

namespace vx {
class AudioClip;
class Button;
class Image;
class Text;
} // namespace vx

namespace vx::game {

class IBuff;
class IMatchPlayer;

// Sells the next level of one buff for adventure coins: the part that both merchants' offers share.
class BuffOffer : public Component {
public:
    static void Describe(TypeBuilder<BuffOffer>& type);

    // The player's living actor has the buff, and the entry has a price for its present level.
    static bool CanOffer(const IMatchPlayer& player, const BuffShopData& data);

    void Initialise(IMatchPlayer& player, const BuffShopData& data);
    void OnBuyButtonPressed();
    const BuffShopData& Data() const { return m_data; }

protected:
    virtual void SetInformation();
    void OnDisable() override;

    // Empty while the buff is not on offer. The actor may die, or be replaced, while the dialog is open.
    Ref<IBuff> Buffs() const;
    bool IsAtLastLevel() const;

private:
    enum ButtonState { BUTTON_STATE_AFFORDABLE, BUTTON_STATE_UNAFFORDABLE };

    int Price() const;
    void Buy();
    void OnAdventureCoinsValueChanged(int current, int previous);
    void Say(std::string message);

    Ref<Text> m_itemText, m_descriptionText, m_costText;
    Ref<Image> m_iconImage;
    Ref<Button> m_buyButton;
    std::vector<Ref<Sprite>> m_buttonStateSprites;
    Ref<AudioClip> m_confirmChoiceAudioClip;

    Ref<IMatchPlayer> m_player;
    BuffShopData m_data;
};

// One of the four cards of the merchant who drops into the dungeon. It refreshes after any purchase.
class MerchantLiteChoiceButtonController : public BuffOffer {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// A row of the full merchant, which also tells what the next level changes.
class MerchantChoiceButtonController : public BuffOffer {
public:
    static void Describe(TypeBuilder<MerchantChoiceButtonController>& type);

private:
    void SetInformation() override;
    std::string_view GetValuePrefix() const;

    Ref<Text> m_valueText;
};

} // namespace vx::game
