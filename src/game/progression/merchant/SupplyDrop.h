#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "game/actors/teams/TeamModel.h"

namespace vx {
class AudioClip;
class Renderable;
class SphereCollider;
} // namespace vx

namespace vx::game {

// The root of something that is dropped into a room. It makes itself whole again when it comes out of the pool.
class SupplyDropController : public Component {
public:
    static void Describe(TypeBuilder<SupplyDropController>& type);

    // May be empty.
    const Ref<GameObject>& ShieldCore() const { return m_shieldCore; }
    void Hide();

private:
    void OnEnable() override;
    void SetPartsActive(bool active);

    Ref<GameObject> m_dropCore, m_shieldCore;
};

// The part of a drop that players walk into: a trigger sphere on its own object, somewhere below a
// SupplyDropController.
class SupplyDropSpawnController : public Component, public ITriggerListener {
public:
    static void Describe(TypeBuilder<SupplyDropSpawnController>& type);

    SphereCollider& Collider() const;
    int Team() const { return m_team; }
    // Shrinks the whole drop away.
    void Hide();

protected:
    void OnEnable() override;
    SupplyDropController& Drop() const { return *GetComponentInParent<SupplyDropController>(); }

    Ref<GameObject> m_coreTransform;
    Ref<Renderable> m_sphereMeshRenderer; // the station is shut while this is disabled

private:
    int m_team = FRIENDLY_TEAM;
    Ref<AudioClip> m_appearanceAudioClip;
};

// The merchant's station. It opens the shop for this peer's player, and the merchant leaves when that closes.
class ShopSupplyDropController : public SupplyDropSpawnController {
public:
    static void Describe(TypeBuilder<ShopSupplyDropController>& type);

private:
    void OnEnable() override;
    void OnTriggerStay(vx::Collider& other) override;
    bool IsCustomer(const vx::Collider& collider) const;
    void ShowShop();

    Ref<GameObject> m_adventureShopScreenController;
    bool m_isOpen = false;
};

} // namespace vx::game
