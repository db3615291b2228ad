/*
 * Runs a drop from the burst of its particles to the credit. LootService::Drop calls Initialize,
 * which sets player and amount, and may then start Collect, which waits, steers the particles to
 * Target frame by frame and ends in Apply. Apply is the shared exit: it credits through OnCollect
 * and hands the object to the pool, whether the flight ended, the HUD went away or
 * LootService::CollectAll asked. Subclasses decide the amount, the credit and, for currency, the
 * target. The item pickup also keeps a name label on screen, which it gives back when disabled.
 */
#include "game/progression/loot/LocalPickups.h"

#include "engine/base/Log.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/blocks/ValueMath.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/loot/LootService.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/HudParts.h"

namespace vx::game {
namespace {

constexpr float ITEM_TEXT_SECONDS = 0.75f;

} // namespace

void LocalPickupController::Describe(TypeBuilder<LocalPickupController>& type) {
    type.Field("m_autoCollect", &LocalPickupController::m_autoCollect)
        .Field("m_amountPerParticle", &LocalPickupController::m_amountPerParticle)
        .Field("m_particleSystem", &LocalPickupController::m_particleSystem)
        .Field("m_dropAudioClipBucket", &LocalPickupController::m_dropAudioClipBucket)
        .Field("m_collectAudioClipBucket", &LocalPickupController::m_collectAudioClipBucket)
        .Field("m_collectDelayTime", &LocalPickupController::m_collectDelayTime)
        .Field("m_collectSpeed", &LocalPickupController::m_collectSpeed)
        .Field("m_collectAcceleration", &LocalPickupController::m_collectAcceleration)
        .Field("m_minimumDistanceThreshold", &LocalPickupController::m_minimumDistanceThreshold);
}

void LocalPickupController::Initialize(const std::string& key, IMatchPlayer& player) {
    m_player = player;
    // The loss of the HUD ends the wait or flight early, so an amount still on its way is
    // credited.
    if (player.Match) player.Match->HudDestroyed.AddUnique(this, &LocalPickupController::Apply);
    m_amount = AmountFromKey(key);
    // 25 coins at 10 a particle give 2 particles; 4 coins give 0, raised to 1 so that something is
    // seen. The inner max keeps a configured 0 from dividing by zero.
    m_particleSystem->maxParticles = std::max(1, m_amount / std::max(1, m_amountPerParticle));
    m_particleSystem->Play();
    m_audioService->PlayOneShot3D(m_dropAudioClipBucket, Object().Position());
}

void LocalPickupController::Apply() {
    // A pickup that is already disabled stops here. Otherwise a second call would play the sound
    // and go to the pool again.
    if (!IsActiveAndEnabled()) return;
    m_particleSystem->Stop();
    m_particleSystem->Clear();
    // The credit has to come before Destroy, because OnDisable clears m_player and the OnCollect
    // overrides dereference it.
    if (m_player) OnCollect(m_amount);
    m_audioService->PlayOneShot3D(m_collectAudioClipBucket, Object().Position());
    GetService<GameService>().PrefabPool().Destroy(Object());
}

// Needs a player: MoveParticles tests m_player before it calls this.
std::optional<Vec3> LocalPickupController::Target() const {
    if (!m_player->Actor()) return std::nullopt;
    return m_player->Actor()->Object().Position();
}

void LocalPickupController::OnDisable() {
    // The match is reached through m_player, so the handler comes off before the player is
    // cleared.
    if (m_player && m_player->Match) m_player->Match->HudDestroyed.RemoveAll(this);
    m_player = nullptr;
}

Routine LocalPickupController::Collect() {
    co_await Seconds(m_collectDelayTime);
    m_particleSystem->Stop();
    // The condition itself moves the particles, so the body runs only while the flight goes on.
    // With the defaults and frames of 0.02 s, the first step is 10 * 0.02 = 0.2; the speed then
    // rises by 30 * 0.02 to 10.6 and the next step is 0.212.
    for (float speed = m_collectSpeed; !MoveParticles(speed * Time::Delta());) {
        speed += m_collectAcceleration * Time::Delta();
        co_await NextFrame();
    }
    Apply();
}

bool LocalPickupController::MoveParticles(float step) {
    const std::optional<Vec3> target = m_player ? Target() : std::nullopt;
    if (!target) return true;
    // One particle outside the threshold turns this false for the whole step. With no live
    // particles it stays true, so an empty system can't hold up the credit.
    bool arrived = true;
    for (Particle& particle : m_particleSystem->Particles()) {
        // Any velocity left from the burst would pull the particle off its straight way to the
        // target.
        particle.velocity = {};
        particle.position = MoveTowards(particle.position, *target, step);
        // Tested after the step, or a target that keeps moving would never count as reached.
        arrived &= Distance(particle.position, *target) <= m_minimumDistanceThreshold;
    }
    return arrived;
}

void CurrencyPickupController::Describe(TypeBuilder<CurrencyPickupController>& type) {
    type.Base<LocalPickupController>().Field("m_targetDistanceFromCamera",
                                             &CurrencyPickupController::m_targetDistanceFromCamera);
}

std::optional<Vec3> CurrencyPickupController::Target() const {
    const Ref<GameObject> counter = m_player->Hud ? CounterOf(*m_player->Hud) : nullptr;
    if (!counter || !Camera::Main()) return std::nullopt;
    // Worked out anew for each step, so the target keeps up with a moving camera or counter.
    const Vec3 viewport = m_userInterfaceService->CanvasSpaceToViewportSpace(counter->Position());
    // The point is pushed on along the view ray through the counter. With the default of 28 and a
    // near plane at 0.5, that is 27.5 further.
    return m_userInterfaceService->ViewportToWorldSpace(viewport) +
           (m_targetDistanceFromCamera - Camera::Main()->nearPlane) *
               m_userInterfaceService->ViewportPointToRay(viewport).direction;
}

int CoinPickupController::AmountFromKey(const std::string& key) const { return m_lootService->CoinsAmount(key); }

Ref<GameObject> CoinPickupController::CounterOf(const IMatchHud& hud) const { return hud.CoinsRectTransform(); }

void CoinPickupController::OnCollect(int totalAmount) {
    m_player->Coins.SetValue(SaturatingAdd(m_player->Coins, totalAmount));
}

int AdventureCoinPickupController::AmountFromKey(const std::string& key) const {
    return m_lootService->AdventureCoinsAmount(key);
}

Ref<GameObject> AdventureCoinPickupController::CounterOf(const IMatchHud& hud) const {
    return hud.AdventureCoinsRectTransform();
}

void AdventureCoinPickupController::OnCollect(int totalAmount) {
    m_player->AdventureCoins.SetValue(SaturatingAdd(m_player->AdventureCoins, totalAmount));
}

int HealthPickupController::AmountFromKey(const std::string& key) const { return m_lootService->HealthAmount(key); }

void HealthPickupController::OnCollect(int totalAmount) {
    LogInfo("Give {} health.", totalAmount);
    const Ref<ActorController> actor = m_player->Actor();
    // A missing or dead actor gets nothing, yet Apply still uses up the pickup.
    if (actor && actor->IsAlive()) actor->Heal(-static_cast<float>(totalAmount));
}

void LootPickupTextController::Show(std::string text, Color color) {
    Text& label = *GetComponentInChildren<Text>();
    label.SetText(std::move(text));
    label.SetColor(color);
}

void LootPickupTextController::SetScreenSpacePosition(Vec2 position) {
    GetComponent<UiRect>()->SetAnchoredPosition(position);
}

void LootPickupController::Describe(TypeBuilder<LootPickupController>& type) {
    type.Base<LocalPickupController>()
        .Field("m_textPrefab", &LootPickupController::m_textPrefab)
        .Field("m_light", &LootPickupController::m_light)
        .Field("m_beamParticleSystem", &LootPickupController::m_beamParticleSystem);
}

void LootPickupController::Initialize(const std::string& key, IMatchPlayer& player) {
    // AmountFromKey returns 1 here, so the base allows a single particle whatever
    // m_amountPerParticle says: 1 / 5 is 0, raised to 1.
    LocalPickupController::Initialize(key, player);
    m_inventoryKey = key;

    const LootDropParameters& colors =
        m_inventoryService->GetLootDropParameters(m_inventoryService->GetItemRarity(key));
    m_particleSystem->color = colors.m_tintColor;
    // Halfway between the two colours: a channel with 0.2 and 0.6 gives 0.4.
    m_particleSystem->emissive = Lerp(colors.m_emissiveColorA, colors.m_emissiveColorB, 0.5f);
    if (m_light) m_light->color = colors.m_lightColor;
    if (m_beamParticleSystem) m_beamParticleSystem->color = colors.m_color;

    GameObject& label =
        m_userInterfaceService->PrefabPool().Instantiate(*m_textPrefab, &m_userInterfaceService->ActorHudParent());
    m_textInstance = label.GetComponent<LootPickupTextController>();
    m_textInstance->Show(m_inventoryService->GetViewItem(key)->m_name, colors.m_color);
    PlaceLabel();
    // Subscribed only once the label exists, since PlaceLabel dereferences m_textInstance.
    CameraRig::CameraUpdated().AddUnique(this, &LootPickupController::PlaceLabel);
}

void LootPickupController::OnCollect(int) {
    // The item is in the list before the message goes out, so a listener that reads the list finds
    // it there.
    AddToRunLoot();
    m_userInterfaceService->MessageService().BroadcastMessage<Messages::LootPickedUpmessage>();
    if (const auto banners = InterfaceBanners()) {
        banners->ShowMessage(DynamicMessageType::LOOT_RARE);
    }
    if (const Ref<ActorController> actor = m_player->Actor()) {
        actor->SetFloatingText(m_inventoryService->GetViewItem(m_inventoryKey)->m_name,
                               m_inventoryService->GetRarityColor(m_inventoryService->GetItemRarity(m_inventoryKey)),
                               ITEM_TEXT_SECONDS, FloatingTextQueue::Delayed);
    }
}

void LootPickupController::OnDisable() {
    LocalPickupController::OnDisable();
    // This handler must go before the label does, or a camera update could reach PlaceLabel
    // without one.
    CameraRig::CameraUpdated().RemoveAll(this);
    // The exchange empties the field, so a second disable, or one before Initialize, finds no
    // label to give back.
    if (const auto label = std::exchange(m_textInstance, nullptr))
        m_userInterfaceService->PrefabPool().Destroy(label->Object());
}

void LootPickupController::PlaceLabel() {
    const std::span<Particle> particles = m_particleSystem->Particles();
    // The label rides on the first particle and so follows the item in flight. While no particle
    // is alive it stays at the object's own position.
    const Vec3 position = particles.empty() ? Object().Position() : particles.front().position;
    m_textInstance->SetScreenSpacePosition(Vec2(m_userInterfaceService->WorldToCanvasSpace(position)));
}

void LootPickupController::AddToRunLoot() const {
    auto& loot = GetService<PlayerProfileService>().Load<MatchProfileData>().playerMatchProfileData.m_lootItems;
    // A key has one entry: finding the same item again raises its count instead of adding a second
    // row.
    if (const auto looted = std::ranges::find(loot, m_inventoryKey, &InventoryData::m_key); looted != loot.end()) {
        looted->m_count = SaturatingAdd(looted->m_count, 1);
    } else {
        // A first find leaves m_count at the default of InventoryData.
        loot.push_back({.m_key = m_inventoryKey,
                        .m_slot = m_inventoryService->GetItemFromKey(m_inventoryKey)->m_slot,
                        .m_discovered = true});
    }
}

} // namespace vx::game
