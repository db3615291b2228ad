#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/core/pools/LocalPrefabPool.h"

#include <typeindex>

namespace vx::game {

class AudioService;
class DialogStackService;
class GenericPopupController;
class HapticService;
class LogService;
class MessageService;
class NotificationService;
class PlayerProfileService;
class ScreenService;
class TransitionViewController;
class UserInterfaceController;

enum class TransitionType { FadeToWhite, Clouds };

// The way to the root canvas, which is made on first use and outlives every scene: its parents, its pool, the
// transitions that cover the screen, and the conversions between world, viewport and canvas.
class UserInterfaceService : public Service {
public:
    static constexpr float TARGET_SCREEN_WIDTH = 1080;
    static constexpr float TARGET_SCREEN_HEIGHT = 1920;

    static void Describe(TypeBuilder<UserInterfaceService>& type);

    UserInterfaceController& Instance();
    LocalPrefabPool& PrefabPool() { return m_prefabPool; }
    GameObject& ScreenParent();
    GameObject& HudParent();
    GameObject& ActorHudParent();
    GameObject& DialogStackParent();
    // The first component of that kind under the root, kept while it stays there, even while it is inactive.
    template <std::derived_from<Component> T> Ref<T> KeptPart() {
        Ref<Component>& kept = m_keptParts[typeid(T)];
        if (!kept || !kept->Object().IsWithin(Root())) kept = Root().GetComponentInChildren<T>();
        return kept.As<T>();
    }

    // Far enough to move anything off the screen.
    float ScreenWidth() const;
    float ScreenHeight() const;

    // A closed transition covers the screen. Each callback runs once, when its end state is reached.
    game::TransitionType TransitionType() const { return m_transitionType; }
    void SetTransitionType(game::TransitionType type) { m_transitionType = type; }
    int TransitionIndex() const { return static_cast<int>(m_transitionType); }
    const std::vector<Ref<TransitionViewController>>& TransitionViews();
    void TransitionOpen(std::function<void()> opened = {});
    void TransitionClose(std::function<void()> closed = {});
    // From a request to cover the screen until it is wholly uncovered again.
    bool IsScreenCovered();

    // All zero while there is no camera. WorldToCanvasSpace is relative to the middle of the canvas, while
    // CanvasSpaceToViewportSpace takes a UI object's Position().
    Vec3 WorldToCanvasSpace(Vec3 position);
    Vec3 CanvasSpaceToViewportSpace(Vec3 position);
    Vec3 ViewportToWorldSpace(Vec3 position);
    Vec3 CanvasSpaceToWorldSpace(Vec3 position) { return ViewportToWorldSpace(position); }
    Ray ViewportPointToRay(Vec3 point);

    // Templates
    Ref<GameObject> GameMessageText() const { return m_gameMessageText; }
    Ref<GameObject> ActorHud() const { return m_actorHud; }
    Ref<game::GenericPopupController> GenericPopupController() const { return m_genericPopupController; }
    Ref<GameObject> RestoreGamePopupController() const { return m_restoreGamePopupController; }
    Ref<GameObject> BossIntroPopupController() const { return m_bossIntroPopupController; }
    Ref<GameObject> DebugPerformanceMetricsHud() const { return m_debugPerformanceMetricsHud; }

    // The services that most widgets need.
    game::AudioService& AudioService() const;
    game::DialogStackService& DialogStackService() const;
    game::HapticService& HapticService() const;
    game::LogService& LogService() const;
    game::MessageService& MessageService() const;
    game::NotificationService& NotificationService() const;
    game::PlayerProfileService& PlayerProfileService() const;
    game::ScreenService& ScreenService() const;

private:
    GameObject& Root();

    Ref<UserInterfaceController> m_prefab;
    Ref<GameObject> m_gameMessageText;
    Ref<GameObject> m_actorHud;
    Ref<game::GenericPopupController> m_genericPopupController;
    Ref<GameObject> m_restoreGamePopupController;
    Ref<GameObject> m_bossIntroPopupController;
    Ref<GameObject> m_debugPerformanceMetricsHud;

    LocalPrefabPool m_prefabPool{"UserInterfaceLocalPrefabPool"};
    Ref<UserInterfaceController> m_instance;
    std::unordered_map<std::type_index, Ref<Component>> m_keptParts;
    game::TransitionType m_transitionType = game::TransitionType::FadeToWhite;
};

} // namespace vx::game
