/*
 * Runs a barrel's marker and its tap from the moment it is attached to the network until it is
 * detached. The marker comes from the game service, follows the barrel on the canvas after camera
 * updates, and goes back to the pool at the end. Meanwhile the owner checks for a tap, which sets
 * off the blast and destroys the barrel.
 */
#include "game/flow/hazards/ExplodingBarrelController.h"

#include "engine/base/Describe.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/combat/damage/BlastController.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

// The height is in world space above the barrel, while the offset below is in the marker's local
// canvas space.
constexpr float MARKER_HEIGHT = 2;
constexpr float VERTICAL_Y_OFFSET = 54;
constexpr float MOVEMENT_TIME = 1.5f;

} // namespace

void ExplodingBarrelController::Describe(TypeBuilder<ExplodingBarrelController>& type) {
    type.Field("m_interactableObjectHudPrefab", &ExplodingBarrelController::m_interactableObjectHudPrefab)
        .Field("m_collider", &ExplodingBarrelController::m_collider)
        .Field("m_blastController", &ExplodingBarrelController::m_blastController);
}

void ExplodingBarrelController::Attached() {
    m_hud = m_gameService->InstantiateGameObject(*m_interactableObjectHudPrefab, m_uiService->ActorHudParent());
    PlaceMarker();
    CameraRig::CameraUpdated().Add(this, &ExplodingBarrelController::PlaceMarker);
    // A pooled marker may have been stopped in mid-bob, so it starts from zero. It rises to 54 in
    // 1.5 seconds and returns in another 1.5, without end.
    MarkerImage().SetLocalPosition({});
    tween::LocalMoveY(MarkerImage(), VERTICAL_Y_OFFSET, MOVEMENT_TIME)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, Loop::Yoyo);
}

void ExplodingBarrelController::Detached() {
    // PlaceMarker uses the marker unchecked, so it must stop being called before the marker is
    // given back.
    CameraRig::CameraUpdated().RemoveAll(this);
    if (!m_hud) return;
    tween::Stop(MarkerImage());
    m_gameService->ReturnToPool(*std::exchange(m_hud, {}));
}

GameObject& ExplodingBarrelController::MarkerImage() const { return m_hud->GetComponentInChildren<Image>()->Object(); }

void ExplodingBarrelController::PlaceMarker() {
    const Vec3 place = m_uiService->WorldToCanvasSpace(Object().Position() + UP * MARKER_HEIGHT);
    m_hud->GetComponent<UiRect>()->SetAnchoredPosition(glm::round(Vec2(place)));
}

// A press lasts one frame, which need not have a fixed step, so it is read here.
void ExplodingBarrelController::Update() {
    if (!IsOwner() || Time::Scale() == 0 || !IsTapped()) return;
    // The blast is started from this object, so it comes before the destruction.
    m_blastController->Activate(Object());
    m_gameService->DestroyGameObject(Object());
}

bool ExplodingBarrelController::IsTapped() const {
    if (!Input::PointerPressed() || !Camera::Main()) return false;
    const auto hit = physics::CastRay(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), UNLIMITED);
    // A ray that hits some other collider is no tap on this barrel.
    return hit && hit->collider == m_collider;
}

} // namespace vx::game
