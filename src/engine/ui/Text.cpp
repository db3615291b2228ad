/*
 * Sets a string into letters within a rectangle and draws them over their outlines. Measuring,
 * fitting and painting share LayoutIn, which keeps its last result until the text or a rule
 * changes. While enabled, a label is also watched by LayoutWatch, and a record of what it was last
 * sized by shows whether a growing label needs a new layout.
 */
#include "engine/ui/Text.h"

#include "engine/base/Describe.h"
#include "engine/ui/Brush.h"
#include "engine/ui/LayoutPass.h"

namespace vx {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::m_text)
        .Field("size", &Text::m_size)
        .Field("minSize", &Text::m_minSize)
        .Field("autoSize", &Text::m_autoSize)
        .Field("align", &Text::m_align)
        .Field("wrap", &Text::m_wrap)
        .Field("grow", &Text::m_grow)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("outline", &Text::m_outline)
        .Field("shadow", &Text::m_shadow)
        .Field("outlineColor", &Text::m_outlineColor)
        .Field("markup", &Text::m_markup)
        .Method("SetText", &Text::SetText);
}

std::string Text::PlainText() const { return m_markup ? WithoutMarkup(m_text) : m_text; }

void Text::FitFontSize() {
    // Starts from the first size each time, so a label shrunk from 48 to 30 for a long text can
    // return to 48 for a short one.
    m_sizeBeforeFitting = m_size = m_sizeBeforeFitting.value_or(m_size);
    m_autoSize = true;
    m_size = Layout().fontSize;
    m_autoSize = false;
}

void Text::OnEnable() { World::Get<LayoutWatch>().Watch(*this); }

void Text::OnDisable() { World::Get<LayoutWatch>().Unwatch(*this); }

bool Text::SizingChanged() const {
    // The recorded mode counts too, so a label that has just stopped growing still reports a
    // change until KeepSizing runs.
    if (m_grow == Grow::None && std::get<Grow>(m_sizedBy) == Grow::None) return false;
    return m_text != m_sizedText || CurrentSizing() != m_sizedBy;
}

void Text::KeepSizing() {
    if (m_sizedText != m_text) m_sizedText = m_text;
    m_sizedBy = CurrentSizing();
}

const TextLayout& Text::LayoutIn(Vec2 room) const {
    // The growing side has no limit, so the text decides its length and not the rectangle's
    // present size. The reference returned is to the cache, which a call with other room
    // overwrites.
    if (m_grow != Grow::None) room[m_grow == Grow::Width ? 0 : 1] = UNLIMITED;
    const TextRules rules{room,   m_size,  m_autoSize ? m_minSize : m_size, m_lineSpacing, m_align.min.x,
                          m_wrap, m_markup};
    if (rules != m_laidOutRules || m_text != m_laidOutText) {
        m_layout = TextLayout::Of(m_text, rules);
        m_laidOutRules = rules;
        m_laidOutText = m_text;
    }
    return m_layout;
}

void Text::Paint(Brush& brush, const Rect& area) const {
    const TextLayout& layout = LayoutIn(area.Size());
    const Vec2 align = (m_align.min + m_align.max) / 2.0f;
    // The alignment is a share of the spare room: text 120 wide in an area of 200, aligned at 0.5,
    // starts 40 in. The text's height is added because y points up and letters are placed from the
    // top.
    const Vec2 topLeft = brush.OnPixel(area.min + (area.Size() - layout.extent) * align + Vec2(0, layout.extent.y));
    const Color color = ShownColor();

    // All outlines go first, or each would cover the letter before it. They fade sooner, so as not to darken the
    // letters.
    if (m_outline > 0 || m_shadow > 0) {
        // With the label at half alpha, the outline keeps only a quarter of its own.
        brush.SetColor(m_outlineColor.WithAlpha(m_outlineColor.a * color.a * color.a));
        for (const TextLayout::Letter& letter : layout.letters) {
            brush.DrawLetter(letter.code, topLeft + letter.pen, layout.fontSize, m_outline, m_shadow);
        }
    }
    for (const TextLayout::Letter& letter : layout.letters) {
        brush.SetColor(letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
        brush.DrawLetter(letter.code, topLeft + letter.pen, layout.fontSize, 0, 0);
    }
}

} // namespace vx
