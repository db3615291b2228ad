#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace vx {

// The side of its rectangle that a label resizes to hold its text.
enum class Grow { None, Width, Height };

// A label in the game's outlined display face.
//
//     "Text": { "text": "Coins: <#ffda33>12", "size": 48, "align": "left", "wrap": true }
//
// With "autoSize", which is the default, text that does not fit shrinks, down to "minSize". "align" takes the names of
// anchors. "outline" and "shadow" are fractions of the size, drawn in "outlineColor". Unless "markup" is off,
// <#rrggbb> and <color=#rrggbb> colour what follows, up to </color> or the end.
class Text : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    // Off for what players typed, so that it shows as it is.
    void SetMarkup(bool markup) { m_markup = markup; }
    // The text without its markup.
    std::string PlainText() const;

    float FontSize() const { return m_size; }
    void SetFontSize(float size) { m_size = size; }
    // Sizes the font automatically once, up to the size it had the first time, and then keeps it fixed.
    void FitFontSize();

    // The text as it is set in the rectangle now.
    const TextLayout& Layout() const { return LayoutIn(UiRect::AreaOf(Object()).Size()); }
    Grow Grows() const { return m_grow; }

    void Paint(Brush& brush, const Rect& area) const override;

private:
    friend class LayoutPass;
    friend class LayoutWatch;

    void OnEnable() override;
    void OnDisable() override;
    const TextLayout& LayoutIn(Vec2 room) const;
    // What the size of a label that grows follows, beside its room.
    using Sizing = std::tuple<float, float, Anchor, float, Grow, bool, bool, bool>;
    Sizing CurrentSizing() const {
        return {m_size, m_minSize, m_align, m_lineSpacing, m_grow, m_autoSize, m_wrap, m_markup};
    }
    // Since the layout last sized the label to its text; a label that does not grow sizes nothing.
    bool SizingChanged() const;
    void KeepSizing();

    std::string m_text;
    float m_size = 48;
    float m_minSize = 18;
    Anchor m_align;
    float m_lineSpacing = 1.15f;
    float m_outline = 0.085f;
    float m_shadow = 0.07f;
    Color m_outlineColor{0.09f, 0.08f, 0.2f};
    Grow m_grow = Grow::None;
    bool m_autoSize = true;
    bool m_wrap = false;
    bool m_markup = true;

    std::optional<float> m_sizeBeforeFitting;
    mutable TextLayout m_layout;
    mutable std::string m_laidOutText;
    mutable TextRules m_laidOutRules;
    std::string m_sizedText;
    Sizing m_sizedBy;
};

} // namespace vx
