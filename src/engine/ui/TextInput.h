#pragma once

#include "engine/ui/Button.h"

namespace vx {

class Text;
class UiRect;

// One line of "text" that the player edits, of "maxLength" letters at most and optionally "digitsOnly". It shows in a
// left-aligned "label" with a "caret" inside, and a "placeholder" object stands in while it is empty. A tap starts
// editing with everything selected, so that typing replaces it; Return or a touch elsewhere ends it.
class TextInput : public Selectable {
public:
    static void Describe(TypeBuilder<TextInput>& type);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    void OnPointerClick(const PointerEvent& event) override;

    EventList<> Selected;                // "onSelect"
    EventList<std::string> EditingEnded; // "onEndEdit"

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Edit();
    bool ShouldEnd() const;
    void SetEditing(bool editing);
    void Show();

    Ref<Text> m_label;
    Ref<UiRect> m_caret;
    Ref<GameObject> m_placeholder;
    std::string m_text;
    int m_maxLength = 24;
    bool m_digitsOnly = false;
    bool m_editing = false;
    bool m_allSelected = false;
};

} // namespace vx
