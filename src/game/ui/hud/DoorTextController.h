/*
 * Passes reads and writes of a sign's text straight to its label and keeps no copy; m_textMesh
 * must be set before either call.
 */
#pragma once

#include "engine/base/Describe.h"
#include "engine/ui/Text.h"

namespace vx::game {

// The sign over a door.
class DoorTextController : public Component {
public:
    static void Describe(TypeBuilder<DoorTextController>& type) {
        type.Field("m_textMesh", &DoorTextController::m_textMesh);
    }

    const std::string& GetText() const { return m_textMesh->GetText(); }
    void SetText(std::string text) { m_textMesh->SetText(std::move(text)); }

private:
    Ref<Text> m_textMesh;
};

} // namespace vx::game
