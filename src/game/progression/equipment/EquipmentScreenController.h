#pragma once

#include "engine/ui/Pointer.h"
#include "game/core/ui/ScreenService.h"

namespace vx {
class AudioClip;
class Camera;
class CanvasGroup;
class Text;
} // namespace vx

namespace vx::game {

class ActorController;
class EquipRenderTargetController;
namespace Messages {
struct EqupItemMessage;
}

// The Equipment tab: the character in its gear on a pedestal, its statistics, and the choice of its body. The slots and
// the inventory grid on it look after themselves.
class EquipmentScreenController : public ScreenController, public IPointerHandler {
public:
    static void Describe(TypeBuilder<EquipmentScreenController>& type);

    void SkinsTogglePressed(int buttonID);
    void OnCraftButtonPress();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDrag(const PointerEvent& event) override;
    void OnItemEquipped(const Messages::EqupItemMessage& message);
    void ShowCharacter();
    void ShowStatistics();

    Ref<Text> m_attackText, m_defenceText, m_magicText;
    Ref<CanvasGroup> m_statisticsHolder;
    Ref<GameObject> m_equipRenderTargetPrefab;
    std::vector<Ref<GameObject>> m_skinToggleImage;
    Ref<AudioClip> m_buttonPressAudioClip, m_negativeButtonPressAudioClip;

    Ref<EquipRenderTargetController> m_pedestal;
    Ref<ActorController> m_actor;
    Ref<Camera> m_mainCamera;
};

} // namespace vx::game
