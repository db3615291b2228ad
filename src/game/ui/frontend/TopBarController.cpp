/*
 * Runs the top bar's counters, whose arrival other menu code can wait for. A
 * ResourceChangedMessage of the counter's own type starts CountUp, which moves the number and then
 * awaits ReportArrival, which rests and broadcasts the UITransitionMessage. m_counting holds the
 * routine under way, and whatever starts or resets a count stops it first, so a superseded count
 * does not report. The energy counter adds a countdown text, the falling price and a punch on
 * refill.
 */
#include "game/ui/frontend/TopBarController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/messages/MessageService.h"
#include "game/progression/results/PlayerLevelBarController.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float SMOOTHSTEP_DURATION = 0.25f;
// Together with the count, a report comes about 0.75 seconds after the change: 0.25 counting and
// 0.5 resting on the final number.
constexpr float SECONDS_BEFORE_REPORT = 0.5f;
constexpr float SPENT_ENERGY_DROP = 100;
constexpr float REFILL_PUNCH = 0.1f;

} // namespace

void TopBarHudElementController::Describe(TypeBuilder<TopBarHudElementController>& type) {
    type.Field("m_hudText", &TopBarHudElementController::m_hudText)
        .Field("m_resourceType", &TopBarHudElementController::m_resourceType);
}

void TopBarHudElementController::Initialise() {
    m_counting.Stop();
    Show(Profile().GetResource(m_resourceType));
}

// The count starts at the amount given, not at the one displayed: if 20 to 25 arrives while 10 to
// 20 is under way, the label jumps to 20 and a single report follows.
void TopBarHudElementController::StartLerp(int oldAmount, int newAmount) {
    m_counting.Stop();
    m_counting = StartRoutine(CountUp(oldAmount, newAmount));
}

void TopBarHudElementController::BroadcastLerpComplete() {
    m_counting.Stop();
    m_counting = StartRoutine(ReportArrival());
}

void TopBarHudElementController::OnEnable() {
    GetService<MessageService>().RegisterListener<Messages::ResourceChangedMessage>(
        this, [this](const Messages::ResourceChangedMessage& message) {
            if (message.resourceType == m_resourceType) OnResourceChanged(message);
        });
}

// Drops the energy counter's EnergyRefreshedMessage listener too, as that class registers with the
// same object and does not override this.
void TopBarHudElementController::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void TopBarHudElementController::OnResourceChanged(const Messages::ResourceChangedMessage& message) {
    StartLerp(message.oldAmount, message.newAmount);
}

void TopBarHudElementController::Show(int amount) { m_hudText->SetText(std::to_string(amount)); }

Routine TopBarHudElementController::CountUp(int from, int to) {
    // Equal amounts skip the loop but still report, half a second later. From 20 to 15, the
    // midpoint of 17.5 is cut to 17.
    for (float elapsed = 0; from != to && elapsed < SMOOTHSTEP_DURATION; elapsed += Time::Delta()) {
        Show(static_cast<int>(std::lerp(from, to, SmoothStep(0, 1, elapsed / SMOOTHSTEP_DURATION))));
        co_await NextFrame();
    }
    // The loop ends before a share of 1 is shown, so the exact amount is set here.
    Show(to);
    co_await ReportArrival();
}

Routine TopBarHudElementController::ReportArrival() {
    co_await Seconds(SECONDS_BEFORE_REPORT);
    GetService<MessageService>().BroadcastMessage(Messages::UITransitionMessage{Object().Name(), m_resourceType});
}

void TopBarEnergyController::Describe(TypeBuilder<TopBarEnergyController>& type) {
    type.Base<TopBarHudElementController>()
        .Field("m_timeRemainingText", &TopBarEnergyController::m_timeRemainingText)
        .Field("m_spentEnergy", &TopBarEnergyController::m_spentEnergy);
}

void TopBarEnergyController::OnEnable() {
    TopBarHudElementController::OnEnable();
    GetService<MessageService>().RegisterListener<Messages::EnergyRefreshedMessage>(
        this, &TopBarEnergyController::OnEnergyRefreshed);
}

void TopBarEnergyController::Update() {
    const Deadline& deadline = Profile().m_energyDeadline;
    m_timeRemainingText->SetText(deadline.HasExpired() ? "" : deadline.TimeTextMmSs());
}

void TopBarEnergyController::OnResourceChanged(const Messages::ResourceChangedMessage& message) {
    TopBarHudElementController::OnResourceChanged(message);
    // Only a loss drops the price label; gains and equal amounts end here.
    if (message.newAmount >= message.oldAmount) return;
    UiRect& rect = *m_spentEnergy->GetComponent<UiRect>();
    tween::AnchoredMove(rect, {0, -SPENT_ENERGY_DROP}, SMOOTHSTEP_DURATION).From(Vec2()).SetEase(Ease::OutSine);
    // The delay is as long as the fall, so the label drops at full strength and fades once it is
    // down.
    tween::Fade(*m_spentEnergy, 0, SMOOTHSTEP_DURATION).From(1.0f).SetDelay(SMOOTHSTEP_DURATION).SetEase(Ease::OutSine);
}

// A count that is under way must go on, as PLAY waits for its end.
void TopBarEnergyController::OnEnergyRefreshed() {
    Show(Profile().m_energy);
    // Finishes an earlier punch, so that the new one starts from the resting scale.
    tween::Complete(m_hudText->Object());
    tween::PunchScale(m_hudText->Object(), Vec3(REFILL_PUNCH), SMOOTHSTEP_DURATION, 0, 1).SetEase(Ease::InOutSine);
}

void TopBarPlayerNameController::Describe(TypeBuilder<TopBarPlayerNameController>& type) {
    type.Field("m_hudText", &TopBarPlayerNameController::m_hudText);
}

void TopBarPlayerNameController::Update() { m_hudText->SetText(Profile().m_name); }

void TopBarController::Describe(TypeBuilder<TopBarController>& type) {
    type.Field("m_coinsController", &TopBarController::m_coinsController)
        .Field("m_topBarEnergyController", &TopBarController::m_topBarEnergyController)
        .Field("m_experienceBar", &TopBarController::m_experienceBar);
}

void TopBarController::Initialise() {
    m_coinsController->Initialise();
    m_topBarEnergyController->Initialise();
    m_experienceBar->Initialise(Profile().m_playerXP, 0, Profile().m_playerLevel, 0);
}

} // namespace vx::game
