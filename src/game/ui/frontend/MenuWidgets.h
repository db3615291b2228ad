#pragma once

// Small parts for the screens of the front end.

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace vx {
class Text;
class TextureImage;
} // namespace vx

namespace vx::game {

// Drops into place whenever it is shown, also while the game is paused.
class TitleHolderUIController : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

// Lets an event list write a label.
class TextController : public Component {
public:
    static void Describe(TypeBuilder<TextController>& type);

    void SetText(std::string text);

private:
    Ref<Text> m_text;
};

// A label for lines of output, which the game keeps quiet.
class TextOutputController : public Component {
public:
    static void Describe(TypeBuilder<TextOutputController>& type);

    void OutputLine(const std::string& /*text*/) {}

private:
    Ref<Text> m_textMesh;
};

// Fits the font of the label on its object anew whenever its text has changed.
class TextAutoSizer : public Component {
public:
    void CalculateFontSize();

private:
    void Start() override { CalculateFontSize(); }
    void Update() override;

    std::optional<std::string> m_cachedText;
};

// Shows what a camera sees in an image, at that image's size.
class RenderToTextureController : public Component {
public:
    static void Describe(TypeBuilder<RenderToTextureController>& type);

private:
    void Awake() override;

    Ref<Camera> m_camera;
    Ref<TextureImage> m_image;
    RenderTexture m_renderTexture;
};

class OpenURLButtonController : public Component {
public:
    static void Describe(TypeBuilder<OpenURLButtonController>& type);

    void OnPress();

private:
    std::string m_webURL;
};

} // namespace vx::game
