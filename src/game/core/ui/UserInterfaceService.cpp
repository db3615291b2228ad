/*
 * Creates the root canvas on demand and routes access to its parts through Instance. Transitions
 * go to the view picked by the current transition type, though opening and the covered check look
 * at the whole list. The space conversions combine the main camera with the canvas size and give
 * default values without a camera. The remaining methods fetch other services for widgets.
 */
#include "game/core/ui/UserInterfaceService.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/audio/AudioService.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/feedback/HapticService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/services/LogService.h"
#include "game/core/ui/GenericPopupController.h"
#include "game/core/ui/ScreenService.h"
#include "game/core/ui/TransitionViewController.h"
#include "game/core/ui/UserInterfaceController.h"

namespace vx::game {

void UserInterfaceService::Describe(TypeBuilder<UserInterfaceService>& type) {
    type.Field("m_prefab", &UserInterfaceService::m_prefab)
        .Field("m_gameMessageText", &UserInterfaceService::m_gameMessageText)
        .Field("m_actorHud", &UserInterfaceService::m_actorHud)
        .Field("m_genericPopupController", &UserInterfaceService::m_genericPopupController)
        .Field("m_restoreGamePopupController", &UserInterfaceService::m_restoreGamePopupController)
        .Field("m_bossIntroPopupController", &UserInterfaceService::m_bossIntroPopupController)
        .Field("m_debugPerformanceMetricsHud", &UserInterfaceService::m_debugPerformanceMetricsHud);
}

UserInterfaceController& UserInterfaceService::Instance() {
    // The parents, the transition views and Root come through here, so calling one of them can
    // create the whole canvas.
    if (!m_instance) {
        // Known before it wakes, as its parts may ask for it then.
        std::unique_ptr<GameObject> root = m_prefab->Object().Clone();
        // Set before Spawn: a part that asks for the root while waking would otherwise find this
        // empty and clone a second one.
        m_instance = root->GetComponent<UserInterfaceController>();
        GameObject::Spawn(std::move(root));
    }
    return *m_instance;
}

GameObject& UserInterfaceService::ScreenParent() { return *Instance().ScreenParent; }
GameObject& UserInterfaceService::HudParent() { return *Instance().HudParent; }
GameObject& UserInterfaceService::ActorHudParent() { return *Instance().ActorHudParent; }
GameObject& UserInterfaceService::DialogStackParent() { return *Instance().DialogStackParent; }

GameObject& UserInterfaceService::Root() { return Instance().Object(); }

float UserInterfaceService::ScreenWidth() const {
    // Takes the larger of device pixels and canvas units, so the distance is enough in either. A
    // device 1440 wide with a canvas of 1080 gives 1440.
    return std::max(Device::Current().screenSize.x, Canvas::ScreenSize().x);
}

float UserInterfaceService::ScreenHeight() const {
    return std::max(Device::Current().screenSize.y, Canvas::ScreenSize().y);
}

const std::vector<Ref<TransitionViewController>>& UserInterfaceService::TransitionViews() {
    return Instance().TransitionViews;
}

void UserInterfaceService::TransitionOpen(std::function<void()> opened) {
    // The type may have changed since the screen was covered, and no view may stay shut.
    for (const Ref<TransitionViewController>& view : TransitionViews()) {
        // The other views open without a callback, which also drops a callback still waiting there
        // from an earlier close. The current view is left out because it gets the caller's
        // callback below.
        if (view != TransitionViews().at(TransitionIndex())) view->Open();
    }
    // The list needs an entry for each TransitionType, as at() throws when the index is past its
    // end.
    TransitionViews().at(TransitionIndex())->Open(std::move(opened));
}

void UserInterfaceService::TransitionClose(std::function<void()> closed) {
    // Only the current view closes. If the type changes before the next open, the loop in
    // TransitionOpen is what uncovers this one.
    TransitionViews().at(TransitionIndex())->Close(std::move(closed));
}

bool UserInterfaceService::IsScreenCovered() {
    // Asks each view, not just the current one, because one of another type may still be opening.
    // An empty list counts as uncovered.
    return std::ranges::any_of(TransitionViews(), [](const auto& view) { return view->IsCovering(); });
}

Vec3 UserInterfaceService::WorldToCanvasSpace(Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    // Viewport coordinates run from 0 to 1, so taking off a half puts the origin in the middle. On
    // a canvas of 1080 by 1920, the viewport point (0.75, 0.5) becomes (270, 0). Depth is dropped.
    return camera ? Vec3((Vec2(camera->WorldToViewport(position)) - 0.5f) * Canvas::ScreenSize(), 0) : Vec3();
}

Vec3 UserInterfaceService::CanvasSpaceToViewportSpace(Vec3 position) {
    // Takes off no half, so this is not the inverse of WorldToCanvasSpace: (540, 960) on a canvas
    // of 1080 by 1920 gives (0.5, 0.5). Depth passes through unchanged.
    return Camera::Main() ? Vec3(Vec2(position) / Canvas::ScreenSize(), position.z) : Vec3();
}

Vec3 UserInterfaceService::ViewportToWorldSpace(Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ViewportToWorld(position) : Vec3();
}

Ray UserInterfaceService::ViewportPointToRay(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    // Scales the viewport point to pixels for the camera: (0.5, 0.25) on 1000 by 2000 pixels
    // becomes (500, 500). The point's depth is ignored.
    return camera ? camera->ScreenPointToRay(Vec2(point) * camera->PixelSize()) : Ray();
}

// The game:: prefix is needed in these bodies, where the plain name finds the method instead of
// the class.
AudioService& UserInterfaceService::AudioService() const { return GetService<game::AudioService>(); }
DialogStackService& UserInterfaceService::DialogStackService() const { return GetService<game::DialogStackService>(); }
HapticService& UserInterfaceService::HapticService() const { return GetService<game::HapticService>(); }
LogService& UserInterfaceService::LogService() const { return GetService<game::LogService>(); }
MessageService& UserInterfaceService::MessageService() const { return GetService<game::MessageService>(); }
NotificationService& UserInterfaceService::NotificationService() const {
    return GetService<game::NotificationService>();
}
PlayerProfileService& UserInterfaceService::PlayerProfileService() const {
    return GetService<game::PlayerProfileService>();
}
ScreenService& UserInterfaceService::ScreenService() const { return GetService<game::ScreenService>(); }

} // namespace vx::game
