/*
 * Shared helpers through which the front end's widgets reach the profile, the messages, the sounds
 * and the popups, along with the tweens they have in common. They hold no state of their own: each
 * call looks up the service it needs or works on the object it is given. The entrance tweens stop
 * what is running on their object first, so they can be started again at any moment.
 */
#include "game/ui/frontend/MenuTools.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/GenericPopupController.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/ui/InterfaceParts.h"

namespace vx::game {

// Returns a reference, so callers change the profile in place. Such a change is stored only once
// SaveProfile is called.
PlayerProfileData& Profile() { return GetService<PlayerProfileService>().Load<PlayerProfileData>(); }

void SaveProfile() { GetService<PlayerProfileService>().Save<PlayerProfileData>(); }

bool AdjustResource(ResourceType type, int amount) {
    PlayerProfileData& profile = Profile();
    // Read before the change, because the message carries both the old and the new amount.
    const int oldAmount = profile.GetResource(type);
    if (!profile.TryAdjustResource(type, amount)) return false;
    // Spending energy leaves a wait that is under way alone.
    if (type == ResourceType::Energy && (amount > 0 || profile.m_energyDeadline.HasExpired()))
        profile.SetEnergyDeadline();
    SaveProfile();
    GetService<MessageService>().BroadcastMessage(
        Messages::ResourceChangedMessage{type, profile.GetResource(type), oldAmount});
    return true;
}

void Announce(std::string_view name) {
    GetService<MessageService>().BroadcastMessage(Messages::UITransitionMessage{std::string(name)});
}

void PlaySound(const Ref<AudioClip>& clip) { GetService<AudioService>().PlayOneShot2D(clip); }

void PlaySound(const AudioClipBucket& bucket) { GetService<AudioService>().PlayOneShot2D(bucket); }

void ShowPopup(std::string title, std::string message, std::function<void()> confirmed) {
    GetService<DialogStackService>()
        .Push(*GetService<UserInterfaceService>().GenericPopupController())
        .Initialise(std::move(title), std::move(message), std::move(confirmed));
}

void ShowGameMessage(GameObject& anchor, std::string text, float seconds) {
    // Fills in the text size and passes on to the overload that takes four arguments.
    constexpr float TEXT_SIZE = 72;
    ShowGameMessage(anchor, std::move(text), seconds, TEXT_SIZE);
}

void ScaleIn(GameObject& object) {
    object.SetActive(true);
    tween::Stop(object);
    // Both ends are fixed, so a call in the middle of an earlier growth still ends at full size.
    // The object's resting scale has to be 1.
    tween::Scale(object, Vec3(1), SCALE_IN_TRANSITION_TIME).From(Vec3(0));
}

void RotateIn(GameObject& tile, float delay) {
    constexpr float SECONDS = 0.1f;
    tween::Stop(tile);
    tween::LocalRotate(tile, Vec3(0), SECONDS).From(Vec3(0, -90, 0)).SetDelay(delay).SetEase(Ease::InSine);
}

void FlyIn(GameObject& frame, const GameObject& opener) {
    constexpr float SECONDS = 0.1f;
    // Has to come before both tweens: placed between them, it would cancel the move.
    tween::Stop(frame);
    // The move runs in the parent's space, so the opener's position is converted into it. The
    // frame needs a parent and comes to rest at that parent's origin.
    tween::LocalMove(frame, Vec3(0), SECONDS).From(frame.Parent()->ToLocal(opener.Position()));
    tween::Scale(frame, Vec3(1), SECONDS).From(Vec3(0));
}

} // namespace vx::game
