#pragma once

#include "engine/content/Asset.h"
#include "game/ui/controls/Joystick.h"

namespace vx {
class Image;
}

namespace vx::game {

class MessageService;
class ZoneController;
class IGameConfiguration;
namespace Messages {
struct UITransitionMessage;
}

// The movement stick. It appears wherever the thumb lands on its rectangle, rests at its idle place otherwise, and
// fades away once the player has had time to notice it. Its parent has a Canvas and a CanvasGroup.
class FloatingJoystick : public Joystick {
public:
    static void Describe(TypeBuilder<FloatingJoystick>& type);

    // At every change of the active zone.
    void PlayTweens(const IGameConfiguration& configuration, const ZoneController& zone);
    void SetSensitivity(float sensitivity);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetDefaultUI();
    void SetHeld(bool held);
    void SetShown(bool shown);
    void ResetFade();
    void PlayHint();
    void StopHint();
    void OnTransition(const Messages::UITransitionMessage& message);
    std::array<Image*, 3> Images() const { return {m_backgroundImage, m_indicatorImage, m_handleImage}; }

    ServiceRef<MessageService> m_messageService;
    Vec2 m_sensitivityRange{1.5f, 0.25f}; // the ring's scale at sensitivity 0 and 1
    Vec2 m_backgroundOffset;
    float m_indicatorOffset = 10;
    Ref<Image> m_backgroundImage, m_indicatorImage, m_handleImage;

    std::optional<int> m_finger; // the one that steers
    float m_visibleTimer = 0;
    bool m_useFadeOut = false;
    bool m_startFadeOut = false;
};

} // namespace vx::game
