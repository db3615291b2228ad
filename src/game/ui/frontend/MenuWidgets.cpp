/*
 * Small independent components that screens are put together from: a title that drops in, labels
 * that can be written by name, a font fitter, a camera view inside an image and a button that
 * opens a web address. They share no state, and each works on its own object or on the references
 * named in its Describe.
 */
#include "game/ui/frontend/MenuWidgets.h"

#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/blocks/GameObjectExtensions.h"

namespace vx::game {
namespace {

constexpr float TITLE_DROP = 215;
constexpr float SCROLL_IN_DURATION = 0.2f;

} // namespace

void TitleHolderUIController::OnEnable() {
    tween::AnchoredMove(*GetComponent<UiRect>(), {0, TITLE_DROP}, SCROLL_IN_DURATION)
        .Relative()
        .From()
        .SetEase(Ease::InOutBounce)
        .InRealTime();
}

// Finishes a drop that is cut short, so the title is back at its resting place before the next
// relative drop starts from there.
void TitleHolderUIController::OnDisable() { tween::Complete(*GetComponent<UiRect>()); }

void TextController::Describe(TypeBuilder<TextController>& type) {
    type.Field("m_text", &TextController::m_text).Method("SetText", &TextController::SetText);
}

void TextController::SetText(std::string text) { m_text->SetText(std::move(text)); }

void TextOutputController::Describe(TypeBuilder<TextOutputController>& type) {
    type.Field("m_textMesh", &TextOutputController::m_textMesh).Method("OutputLine", &TextOutputController::OutputLine);
}

void TextAutoSizer::CalculateFontSize() {
    Text& label = *GetComponent<Text>();
    m_cachedText = label.GetText();
    TextAutoSizeExtensions::CalculateFontSize(label);
}

void TextAutoSizer::Update() {
    // Compared on every update, so whoever writes the label need not report it. The cache starts
    // out empty, which differs even from an empty string.
    if (GetComponent<Text>()->GetText() != m_cachedText) CalculateFontSize();
}

void RenderToTextureController::Describe(TypeBuilder<RenderToTextureController>& type) {
    type.Field("m_camera", &RenderToTextureController::m_camera).Field("m_image", &RenderToTextureController::m_image);
}

void RenderToTextureController::Awake() {
    // Converts the image's area to whole pixels: 100.4 by 50.2 units at 2 pixels a unit give 201
    // by 100. The size is set before the camera and the image receive the texture, and a later
    // change of the image's size is not followed.
    m_renderTexture.size = glm::round(UiRect::AreaOf(m_image->Object()).Size() * Canvas::PixelsPerUnit());
    m_camera->target = m_renderTexture;
    m_image->SetTexture(m_renderTexture);
}

void OpenURLButtonController::Describe(TypeBuilder<OpenURLButtonController>& type) {
    type.Field("m_webURL", &OpenURLButtonController::m_webURL).Method("OnPress", &OpenURLButtonController::OnPress);
}

void OpenURLButtonController::OnPress() { Device::Current().OpenUrl(m_webURL); }

} // namespace vx::game
