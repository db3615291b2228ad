/*
 * Edits a text from the keys typed while it has the focus, and shows it through a label, a
 * placeholder and a caret. A click starts editing with everything selected. Update then applies
 * the frame's input, refreshes the view and checks for an end, in that order, so the last keys
 * typed still count.
 */
#include "engine/ui/TextInput.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace vx {
namespace {

constexpr float BLINK_SECONDS = 1;
constexpr float CARET_WIDTH = 6;

bool IsControl(char32_t code) { return code < ' ' || code == 0x7f; }

bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

} // namespace

void TextInput::Describe(TypeBuilder<TextInput>& type) {
    type.Base<Selectable>()
        .Field("text", &TextInput::m_text)
        .Field("label", &TextInput::m_label)
        .Field("caret", &TextInput::m_caret)
        .Field("placeholder", &TextInput::m_placeholder)
        .Field("maxLength", &TextInput::m_maxLength)
        .Field("digitsOnly", &TextInput::m_digitsOnly)
        .Field("onSelect", &TextInput::Selected)
        .Field("onEndEdit", &TextInput::EditingEnded);
}

void TextInput::SetText(std::string text) {
    m_text = std::move(text);
    Show();
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    // The first click selects everything, and another while editing drops the selection.
    m_allSelected = !m_editing;
    if (m_editing) return;
    SetEditing(true);
    Selected();
}

void TextInput::OnEnable() { Show(); }

void TextInput::OnDisable() {
    // Ends the editing without raising EditingEnded.
    if (m_editing) SetEditing(false);
}

void TextInput::Update() {
    if (!m_editing) return;
    Edit();
    Show();
    if (!ShouldEnd()) return;
    // Editing is off before listeners hear of it. Escape ends it just as Return does, keeping the
    // text.
    SetEditing(false);
    EditingEnded(m_text);
}

void TextInput::Edit() {
    // Works on code points, so Backspace never leaves part of a UTF-8 sequence, and the maximum
    // length counts code points and not bytes.
    std::u32string codes = DecodeUtf8(m_text);
    for (const std::string& key : Input::KeysPressed()) {
        if (key != "Backspace" || codes.empty()) continue;
        // With a selection, the first Backspace clears everything and the next ones take one code
        // point each.
        codes.resize(std::exchange(m_allSelected, false) ? 0 : codes.size() - 1);
    }
    for (const char32_t code : DecodeUtf8(Input::TypedText())) {
        if (IsControl(code) || (m_digitsOnly && !IsDigit(code))) continue;
        // Only an accepted character replaces the selection; a rejected one leaves it alone.
        if (std::exchange(m_allSelected, false)) codes.clear();
        if (std::ssize(codes) < m_maxLength) codes += code;
    }
    m_text = EncodeUtf8(codes);
}

bool TextInput::ShouldEnd() const {
    return Input::KeyPressed("Return") || Input::KeyPressed("Escape") || AFingerLandedOutside(Object());
}

void TextInput::SetEditing(bool editing) {
    m_editing = editing;
    Input::SetEditingText(editing);
    if (IsActiveAndEnabled()) Show();
}

void TextInput::Show() {
    // What is typed shows as it is, tags included, and the caret's place is measured from that.
    m_label->SetMarkup(false);
    m_label->SetText(m_text);
    if (m_placeholder) m_placeholder->SetActive(m_text.empty() && !m_editing);
    if (!m_caret) return;

    // The caret widens into the highlight of a selection.
    const float width = m_label->Layout().extent.x;
    const bool selected = m_allSelected && width > 0;
    // Lit for the first half of each second; a selection stays lit throughout.
    const bool lit = std::fmod(Time::RealNow(), BLINK_SECONDS) < BLINK_SECONDS / 2;
    m_caret->Object().SetActive(m_editing && (selected || lit));
    m_caret->SetLength(0, selected ? width : CARET_WIDTH);
    m_caret->SetAnchoredPosition({selected ? 0 : width + CARET_WIDTH, 0});
}

} // namespace vx
