#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/core/audio/AudioClipBucket.h"

namespace vx {
class Light;
class ParticleSystem;
} // namespace vx

namespace vx::game {

class AudioService;
class IMatchHud;
class IMatchPlayer;
class InventoryService;
class LootService;
class UserInterfaceService;

// A drop that only this peer sees. Its particles burst out, lie for a moment and then stream to their target; when
// they arrive the player is credited and the object goes back to the pool.
class LocalPickupController : public Component {
public:
    static void Describe(TypeBuilder<LocalPickupController>& type);

    virtual void Initialize(const std::string& key, IMatchPlayer& player);
    bool AutoCollect() const { return m_autoCollect; }
    int Amount() const { return m_amount; }
    void CollectPickup() { StartRoutine(Collect()); }
    // Credits the player now.
    void Apply();

protected:
    virtual int AmountFromKey(const std::string& key) const = 0;
    // The player's actor, unless overridden. With nowhere to fly to, the pickup is applied where it is.
    virtual std::optional<Vec3> Target() const;
    virtual void OnCollect(int totalAmount) = 0;
    void OnDisable() override;

    ServiceRef<LootService> m_lootService;
    ServiceRef<UserInterfaceService> m_userInterfaceService;
    Ref<ParticleSystem> m_particleSystem;
    Ref<IMatchPlayer> m_player;

private:
    Routine Collect();
    // Says whether all particles have arrived.
    bool MoveParticles(float step);

    ServiceRef<AudioService> m_audioService;
    bool m_autoCollect = true;
    int m_amountPerParticle = 1;
    AudioClipBucket m_dropAudioClipBucket;
    AudioClipBucket m_collectAudioClipBucket;
    float m_collectDelayTime = 3;
    float m_collectSpeed = 10;
    float m_collectAcceleration = 30;
    float m_minimumDistanceThreshold = 0.01f;
    int m_amount = 0;
};

// Flies to a counter of the HUD.
class CurrencyPickupController : public LocalPickupController {
public:
    static void Describe(TypeBuilder<CurrencyPickupController>& type);

private:
    virtual Ref<GameObject> CounterOf(const IMatchHud& hud) const = 0;
    std::optional<Vec3> Target() const override;

    float m_targetDistanceFromCamera = 28;
};

class CoinPickupController : public CurrencyPickupController {
    int AmountFromKey(const std::string& key) const override;
    Ref<GameObject> CounterOf(const IMatchHud& hud) const override;
    void OnCollect(int totalAmount) override;
};

class AdventureCoinPickupController : public CurrencyPickupController {
    int AmountFromKey(const std::string& key) const override;
    Ref<GameObject> CounterOf(const IMatchHud& hud) const override;
    void OnCollect(int totalAmount) override;
};

class HealthPickupController : public LocalPickupController {
    int AmountFromKey(const std::string& key) const override;
    void OnCollect(int totalAmount) override;
};

// The name above a dropped item.
class LootPickupTextController : public Component {
public:
    void Show(std::string text, Color color);
    void SetScreenSpacePosition(Vec2 position);
};

// An item, in the colours of its rarity and labelled with its name. It goes into the run's loot list.
class LootPickupController : public LocalPickupController {
public:
    static void Describe(TypeBuilder<LootPickupController>& type);

    void Initialize(const std::string& key, IMatchPlayer& player) override;

private:
    int AmountFromKey(const std::string&) const override { return 1; }
    void OnCollect(int totalAmount) override;
    void OnDisable() override;
    void PlaceLabel();
    void AddToRunLoot() const;

    ServiceRef<InventoryService> m_inventoryService;
    Ref<GameObject> m_textPrefab;
    Ref<Light> m_light;
    Ref<ParticleSystem> m_beamParticleSystem;
    std::string m_inventoryKey;
    Ref<LootPickupTextController> m_textInstance;
};

} // namespace vx::game
