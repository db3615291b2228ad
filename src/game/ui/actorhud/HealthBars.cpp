/*
 * Draws an actor's hit points as a coloured fill with a trailing image, plus an optional number
 * and optional segments. AttachActorHud subscribes to the actor and draws the first state itself;
 * from then on HitPointsChanged drives OnHitPointsChanged, which restarts the tween that moves
 * both images. The boss's bar also moves into the match's HUD with its frame hidden, until a bus
 * message or a timer calls Reveal. DetachActorHud undoes the subscriptions and the move, so it has
 * to run before the bar is given another actor.
 */
#include "game/ui/actorhud/HealthBars.h"

#include "engine/base/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/actors/ActorController.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/ui/hud/HudParts.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {
namespace {

constexpr float TRAIL_SECONDS = 1;
// The values come from the actor's owner, who may send anything.
constexpr float MAX_SHOWN_HIT_POINTS = 999'999;
// For a boss that arrives after its zone has been announced.
constexpr float LATEST_BOSS_REVEAL = 6;
constexpr float BOSS_REVEAL_AFTER_INTRO = 0.5f;

Color HealthColor(float share) {
    constexpr Color RED{1, 0.3f, 0.27f}, YELLOW{1, 0.86f, 0.24f}, GREEN{0.53f, 0.94f, 0.24f};
    // A share on a bound takes the higher colour, so exactly 0.33 is already yellow.
    return share < 0.33f ? RED : share < 0.66f ? YELLOW : GREEN;
}

} // namespace

void HealthpointTextController::SetHealthText(std::string text) { GetComponent<Text>()->SetText(std::move(text)); }

void NewHealthBar::Describe(TypeBuilder<NewHealthBar>& type) {
    type.Field("m_healthBarFrame", &NewHealthBar::m_healthBarFrame)
        .Field("m_currentHPImage", &NewHealthBar::m_currentHPImage)
        .Field("m_damageDealtImage", &NewHealthBar::m_damageDealtImage)
        .Field("m_healthpointTextController", &NewHealthBar::m_healthpointTextController)
        .Field("m_seperatorTransform", &NewHealthBar::m_seperatorTransform)
        .Field("m_seperatorPrefab", &NewHealthBar::m_seperatorPrefab)
        .Field("m_hpSegmentSize", &NewHealthBar::m_hpSegmentSize)
        .Field("m_startHPWidth", &NewHealthBar::m_startHPWidth)
        .Field("m_barExpandWidthValue", &NewHealthBar::m_barExpandWidthValue)
        .Method("ExpandHealthBar", &NewHealthBar::ExpandHealthBar);
}

void NewHealthBar::AttachActorHud(ActorController& actor) {
    m_actor = actor;
    actor.TeamChanged.Add(this, &NewHealthBar::OnTeamChanged);
    actor.HitPointsChanged.Add(this, &NewHealthBar::OnHitPointsChanged);
    Object().SetActive(true);
    SettleScale(m_healthBarFrame->Object());
    // The event reports only later changes, so the present state is drawn by hand. A previous
    // value of 0 makes the bar start at its level without a trail.
    OnHitPointsChanged(actor.Health(), 0, actor.MaxHealth());
}

void NewHealthBar::DetachActorHud() {
    if (!m_actor) return;
    m_actor->TeamChanged.RemoveAll(this);
    m_actor->HitPointsChanged.RemoveAll(this);
    m_actor = nullptr;
}

void NewHealthBar::ExpandHealthBar(int numExpansions) {
    // The length is worked out from the starting width, not added to the present one, so repeating
    // a call changes nothing. With the default sizes, 2 expansions give 122 + 100 * 2 = 322.
    m_healthBarFrame->SetLength(0, m_startHPWidth + m_barExpandWidthValue * static_cast<float>(numExpansions));
}

void NewHealthBar::OnTeamChanged(ActorController&, int previousTeam, int team) {
    // Leaving the neutral team shows the bar and joining it hides the bar; a change between two
    // other teams leaves it as it is.
    if (previousTeam == NEUTRAL_TEAM || team == NEUTRAL_TEAM) Object().SetActive(previousTeam == NEUTRAL_TEAM);
}

void NewHealthBar::OnHitPointsChanged(float current, float previous, float maximum) {
    if (m_healthpointTextController) {
        // The clamp comes before the cast because converting a float beyond the range of int is
        // undefined. The cast drops the fraction, so 0.6 hit points read as 0.
        const auto shown = static_cast<int>(std::clamp(current, 0.0f, MAX_SHOWN_HIT_POINTS));
        m_healthpointTextController->SetHealthText(std::to_string(shown));
    }
    ShowSegments(maximum);

    const float to = InverseLerp(0, maximum, current);
    // An actor's first hit points are no heal.
    const float from = previous > 0 ? InverseLerp(0, maximum, previous) : to;
    const auto show = [this, from, to](float progress) {
        const float trail = SmoothStep(from, to, progress);
        m_damageDealtImage->SetFillAmount(trail);
        // The fill never passes the new value. Damage from 0.8 to 0.5 puts it at 0.5 at once while
        // the trail sinks; healing from 0.5 to 0.8 makes it rise together with the trail.
        ShowFill(std::min(trail, to));
    };
    // An earlier change may still be animating and would go on writing to the same images. The
    // call with 0 then draws the start, and is the only drawing when the share has not changed.
    tween::Stop(*this);
    show(0);
    if (from != to) tween::Between(*this, 0.0f, 1.0f, TRAIL_SECONDS, show).SetEase(Ease::Linear);
}

void NewHealthBar::ShowFill(float share) {
    m_currentHPImage->SetFillAmount(share);
    m_currentHPImage->SetColor(HealthColor(share));
}

// Each segment is a slot of the parent's layout, with its separator on the left.
void NewHealthBar::ShowSegments(float maximum) {
    if (!m_seperatorPrefab) return;
    // Only whole segments count: 1000 hit points at 150 each give 6.67, so 6 segments.
    const auto count = static_cast<int>(std::clamp<float>(maximum / m_hpSegmentSize, 0, MAX_SEGMENTS));
    GameObject& row = *m_seperatorTransform;
    while (row.ChildCount() < count) {
        GameObject& segment = Instantiate(*m_seperatorPrefab, &row);
        // The new segment is already among the children here, so a count of 1 means the first one,
        // which gets no separator at the bar's left edge.
        segment.GetComponentInChildren<Image>()->SetEnabled(row.ChildCount() > 1);
    }
    // Surplus segments are hidden, not destroyed, and serve again when the maximum grows.
    for (int i = 0; i < row.ChildCount(); ++i) row.Child(i).SetActive(i < count);
}

void BossHealthBar::Describe(TypeBuilder<BossHealthBar>& type) {
    type.Base<NewHealthBar>().Field("m_bossName", &BossHealthBar::m_bossName);
}

void BossHealthBar::AttachActorHud(ActorController& actor) {
    NewHealthBar::AttachActorHud(actor);
    m_bossName->SetText(actor.Name());
    m_healthBarFrame->Object().SetActive(false);
    // Has to be noted before the move below. While it is set, it also tells OnEnable that the bar
    // is in use.
    m_home = Object().Parent();

    const Ref<IMatch>& match = GetService<GameService>().Match();
    if (!match || !match->Hud()) return;
    Object().SetParent(&match->Hud()->HudObject());
    // Follows the change of parent, since it looks for the other bars under the new one.
    MoveBelowOtherBars();
    GetService<MessageService>().RegisterListener(this, &BossHealthBar::OnTransition);
    After(LATEST_BOSS_REVEAL, [this] { Reveal(); });
}

void BossHealthBar::DetachActorHud() {
    NewHealthBar::DetachActorHud();
    GetService<MessageService>().UnregisterListeners(this);
    m_healthBarFrame->Object().SetActive(false);
    StopAllRoutines();
    // Clearing the home in the same step keeps a later OnEnable from starting a reveal, and a
    // second detach from moving anything.
    if (m_home) Object().SetParent(std::exchange(m_home, nullptr));
}

// A boss's introduction hides the HUD, and no timer runs in it meanwhile.
void BossHealthBar::OnEnable() {
    if (m_home) After(BOSS_REVEAL_AFTER_INTRO, [this] { Reveal(); });
}

// Bosses that fight together each take the first free row.
void BossHealthBar::MoveBelowOtherBars() {
    const auto bars = Object().Parent()->GetComponentsInChildren<BossHealthBar>();
    const auto isTaken = [&](Vec2 place) {
        // The bar itself is left out, as its frame may still be at the place it had for an earlier
        // boss.
        return std::ranges::any_of(
            bars, [&](const auto& bar) { return bar != this && bar->m_healthBarFrame->AnchoredPosition() == place; });
    };
    // Goes down by this bar's height until the place is free: with a height of 80 and other bars
    // at 0 and -80, it ends at -160.
    Vec2 place;
    while (isTaken(place)) place.y -= GetComponent<UiRect>()->Size().y;
    m_healthBarFrame->SetAnchoredPosition(place);
}

void BossHealthBar::OnTransition(const Messages::UITransitionMessage& message) {
    if (message.componentName == cue::BOSS_BAR) Reveal();
}

void BossHealthBar::Reveal() {
    GameObject& frame = m_healthBarFrame->Object();
    // The cue and the timers can each get here. The first one reveals the bar, and the rest must
    // not replay the swell.
    if (frame.IsActiveSelf()) return;
    frame.SetActive(true);
    Swell(frame, 0.5f);
}

} // namespace vx::game
