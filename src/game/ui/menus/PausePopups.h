#pragma once

// The lists that open from the pause dialog, and what the menus of a paused game share.

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Image;
class Sprite;
class Text;
} // namespace vx

namespace vx::game {

// Grows a dialog's frame on real time.
void OpenWhilePaused(GameObject& frame);
// Rows come from the UI pool and go back to it.
GameObject& AddRow(GameObject& list, const GameObject& rowPrefab);
void ClearRows(GameObject& list);
// To two decimals at most, so that a product of modifiers shows no rounding noise.
std::string StatisticText(float value);

// A row of a popup: an icon, a name and a value.
class AttributeInGameInfoController : public Component {
public:
    static void Describe(TypeBuilder<AttributeInGameInfoController>& type);

    void Initialise(std::string name, std::string value, Ref<Sprite> icon);

private:
    Ref<Text> m_attributeName, m_attributeValue;
    Ref<Image> m_icon;
};

// A dialog of such rows, filled anew whenever it opens.
class ListPopupController : public DialogController {
public:
    static void Describe(TypeBuilder<ListPopupController>& type);

    void Close() override;

protected:
    virtual void Fill() = 0;
    void Add(std::string name, std::string value, Ref<Sprite> icon);

private:
    void OnEnable() override;

    Ref<GameObject> m_backgroundHolder, m_contentTransform, m_rowPrefab;
};

// The coins and items that the run has brought in so far.
class LootInGamePopupController : public ListPopupController {
public:
    static void Describe(TypeBuilder<LootInGamePopupController>& type);

private:
    void Fill() override;

    Ref<Sprite> m_coinSprite;
};

// The statistics of the player's actor, with all its equipment, talents and buffs.
class AttributesInGamePopupController : public ListPopupController {
public:
    static void Describe(TypeBuilder<AttributesInGamePopupController>& type);

private:
    struct Attribute {
        static void Describe(TypeBuilder<Attribute>& type);

        std::string key, name, unit;
        Ref<Sprite> icon;
    };

    void Fill() override;

    std::vector<Attribute> m_attributes;
};

} // namespace vx::game
