/*
 * Drives a dropped object from the moment it is enabled until it shrinks away, and opens the
 * merchant's shop for the local player who stands in its sphere. The root handles the scale and
 * the parts; the sphere below it plays the arrival sound and passes Hide up to the root. While its
 * dialog is open, the shop station holds back the lifetime controller above it, and afterwards
 * uses it to destroy the drop.
 */
#include "game/progression/merchant/SupplyDrop.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderable.h"
#include "game/actors/ActorController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/spawning/Lifetimes.h"
#include "game/progression/merchant/MerchantShopLiteScreenController.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr float HIDE_SECONDS = 0.5f;

void SupplyDropController::Describe(TypeBuilder<SupplyDropController>& type) {
    type.Field("m_dropCore", &SupplyDropController::m_dropCore)
        .Field("m_shieldCore", &SupplyDropController::m_shieldCore);
}

void SupplyDropController::OnEnable() {
    // Undoes an earlier Hide, which leaves the root at scale 0 and its parts inactive.
    SettleScale(Object());
    SetPartsActive(true);
    for (const Ref<GameObject>& core : {m_dropCore, m_shieldCore}) {
        // SetPartsActive reaches direct children, so a core that sits deeper is woken here. Either
        // core may be unset.
        if (!core) continue;
        SettleScale(*core);
        core->SetActive(true);
    }
}

// The root itself stays active: the pool would hand an inactive one out as it is, and it would never wake.
void SupplyDropController::Hide() {
    tween::Scale(Object(), Vec3(0), HIDE_SECONDS).OnComplete(this, [this] { SetPartsActive(false); });
}

void SupplyDropController::SetPartsActive(bool active) {
    for (const Ref<GameObject>& part : Object().Children()) part->SetActive(active);
}

void SupplyDropSpawnController::Describe(TypeBuilder<SupplyDropSpawnController>& type) {
    using Self = SupplyDropSpawnController;
    type.Field("m_coreTransform", &Self::m_coreTransform)
        .Field("m_sphereMeshRenderer", &Self::m_sphereMeshRenderer)
        .Field("m_team", &Self::m_team)
        .Field("m_appearanceAudioClip", &Self::m_appearanceAudioClip)
        .Method("Hide", &Self::Hide);
}

SphereCollider& SupplyDropSpawnController::Collider() const { return *GetComponent<SphereCollider>(); }

void SupplyDropSpawnController::OnEnable() { GetService<AudioService>().PlayOneShot2D(m_appearanceAudioClip); }

void SupplyDropSpawnController::Hide() { Drop().Hide(); }

void ShopSupplyDropController::Describe(TypeBuilder<ShopSupplyDropController>& type) {
    type.Base<SupplyDropSpawnController>().Field("m_adventureShopScreenController",
                                                 &ShopSupplyDropController::m_adventureShopScreenController);
}

void ShopSupplyDropController::OnEnable() {
    SupplyDropSpawnController::OnEnable();
    // A station that is enabled again has to be able to open once more.
    m_isOpen = false;
    InterfaceBanners()->ShowMessage(DynamicMessageType::SHOP_READY);
}

void ShopSupplyDropController::OnTriggerStay(vx::Collider& other) {
    // Tested for as long as the contact lasts, so a player who is already inside gets the shop
    // once the renderer is enabled.
    if (!m_isOpen && m_sphereMeshRenderer->IsEnabled() && IsCustomer(other)) ShowShop();
}

bool ShopSupplyDropController::IsCustomer(const vx::Collider& collider) const {
    const Ref<ActorController> actor = collider.GetComponent<ActorController>();
    return actor && actor == GetService<GameService>().LocalPlayerActor() && actor->IsOwner() &&
           actor->TeamIndex() == Team() && actor->IsAlive();
}

void ShopSupplyDropController::ShowShop() {
    // Stays set after the dialog closes, until the next OnEnable, so a player still in the sphere
    // does not open the shop twice.
    m_isOpen = true;
    // The merchant waits for as long as the player browses.
    const Ref<LifetimeController> lifetime = GetComponentInParent<LifetimeController>();
    lifetime->SetEnabled(false);
    // Holds its own reference to the lifetime, which may be gone by the time the dialog closes.
    const auto leave = [lifetime](DialogController&) {
        if (!lifetime) return;
        lifetime->SetEnabled(true);
        lifetime->Destroy();
    };
    const DialogController& dialog =
        GetService<GameService>().Match()->PushDialog(*m_adventureShopScreenController, leave);
    dialog.GetComponent<MerchantShopLiteScreenController>()->Show(m_coreTransform->Position());
}

} // namespace vx::game
