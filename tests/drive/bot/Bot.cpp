#include "drive/bot/Bot.h"

#include "drive/Screen.h"
#include "drive/TouchCommands.h"
#include "engine/content/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/actors/ActorController.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/ui/menus/GameOverScreenController.h"

namespace vx::game {
namespace {

constexpr float THINKING_SECONDS = 0.1f;
constexpr float FORESIGHT_SECONDS = 0.6f;
constexpr float STRIDE = 1.8f;
constexpr float SECONDS_UNTIL_WEDGED = 5;
constexpr int HEADINGS = 16;

bool IsHardFight() {
    const ActorList foes = GetService<GameService>().ActorsForTeamAlive(ENEMY_TEAM);
    return foes.size() >= 5 ||
           std::ranges::any_of(foes, [](const auto& foe) { return foe->Type() == EnemyType::Boss; });
}

bool IsScreenCovered() { return GetService<UserInterfaceService>().IsScreenCovered(); }

// The bot remembers its way for as long as the scene lasts, over any number of commands.
struct Memory : System {
    Memory() {
        Scenes::Unloading().Add(this, [this] { sceneChanged = true; });
    }

    std::optional<Bot> bot;
    bool sceneChanged = true;
};

} // namespace

void Bot::Play() {
    const auto sinceLastLook = static_cast<float>(Time::RealNow() - std::exchange(m_lastLook, Time::RealNow()));
    const auto dialogs = GetService<DialogStackService>().Dialogs();
    const Ref<ActorController> hero = GetService<GameService>().LocalPlayerActor();
    if (IsScreenCovered()) {
        LiftThumb(); // there is nothing to see or touch
    } else if (!dialogs.empty()) {
        LiftThumb();
        AnswerDialog(*dialogs.back());
    } else if (hero && hero->IsAlive() && hero->IsInputAttached() && Thumb::HasStick()) {
        Fight(*hero, std::max(sinceLastLook, THINKING_SECONDS));
    } else {
        LiftThumb();
        if (hero && hero->IsAlive()) Tap("SpecialButton"); // the tutorial takes the stick away until it is used
    }
    m_driver.Step(THINKING_SECONDS);
}

// Continues if it can, and buys what it can afford: for the weapon first, unless it is badly hurt.
void Bot::AnswerDialog(const DialogController& dialog) {
    constexpr float READING_SECONDS = 3;
    const Ref<const DialogController> open = dialog;
    m_driver.Step(READING_SECONDS);
    if (!open || IsScreenCovered()) return;
    if (open->GetComponent<GameOverScreenController>()) {
        if (!Tap("ContinueButton")) Tap("QuitButton");
        return;
    }
    const Ref<ActorController> hero = GetService<GameService>().LocalPlayerActor();
    if (hero && hero->Health() < hero->MaxHealth() / 2) Tap("BuyButton3");
    for (const char* button : {"BuyButton0", "BuyButton1", "BuyButton2", "BuyButton3", "CloseButton"}) Tap(button);
}

void Bot::Fight(ActorController& hero, float secondsSinceLastLook) {
    m_dangers.Look(secondsSinceLastLook);
    const std::optional<Vec3> goal = m_errands.Goal(hero, secondsSinceLastLook);
    m_boldness += secondsSinceLastLook;
    if (!goal || Distance(hero.Object().Position(), m_lastHeadway) > 2 * STRIDE) {
        m_lastHeadway = hero.Object().Position();
        m_boldness = 0;
    }
    Steer(ChooseHeading(hero, goal));

    // As a player does, it fires the special on the move, with a second finger, so as not to stand in the fire.
    const bool hasSpecial = hero.SpecialMove() && hero.SpecialMove()->CanUse();
    const bool isWalking = m_thumb.has_value();
    if (hasSpecial && isWalking && !goal && IsHardFight() && Time::Now() > m_lastSpecial + SECONDS_BETWEEN_SPECIALS) {
        m_lastSpecial = Time::Now();
        Tap("SpecialButton");
    }
}

// Weighs standing still against a stride in each direction.
Vec3 Bot::ChooseHeading(const ActorController& hero, std::optional<Vec3> goal) const {
    const Vec3 here = Flat(hero.Object().Position());
    const float speed = hero.ActorDataModifier().Speed();
    const NavPath way = goal ? WayTo(here, *goal) : NavPath{};
    // A stride that clips a door post passes for straight, and gets nowhere. The way itself always leads round.
    if (m_boldness > SECONDS_UNTIL_WEDGED && way.corners.size() > 2) return Normalized(Flat(way.corners[1]) - here);
    const float caution = 12 / (1 + m_boldness * m_boldness / 4);
    const auto cost = [&](Vec3 to) {
        const float detour = goal ? WayTo(to, *goal).Length() : to == here ? 0 : 1;
        return caution * Risk(here, to, speed) + detour;
    };

    std::vector<Vec3> choices;
    if (way.corners.size() > 1) choices.push_back(Flat(way.corners[1]));
    for (int i = 0; i < HEADINGS; ++i) choices.push_back(here + Euler(0, 360.0f * i / HEADINGS, 0) * FORWARD * STRIDE);
    Vec3 best = here;
    float lowest = cost(here) - 0.2f;
    for (const Vec3& choice : choices) {
        const Vec3 to = MoveTowards(here, choice, STRIDE);
        const NavPath step = WayTo(here, to);
        const bool isStraight = step.IsComplete() && step.Length() < Distance(here, to) + 0.1f &&
                                Distance(Flat(step.corners.back()), to) < 0.1f;
        // Rounding a corner takes steps too short to look like progress.
        const float price = isStraight ? cost(to) - (goal && choice == choices.front() ? 0.5f : 0) : UNLIMITED;
        if (price < lowest) {
            lowest = price;
            best = to;
        }
    }
    return Normalized(best - here);
}

float Bot::Risk(Vec3 from, Vec3 to, float speed) const {
    constexpr int GLANCES = 10;
    float worst = 0, sum = 0;
    for (int glance = 1; glance <= GLANCES; ++glance) {
        const float seconds = FORESIGHT_SECONDS * glance / GLANCES;
        const float danger = m_dangers.At(MoveTowards(from, to, speed * seconds), seconds);
        worst = std::max(worst, danger);
        sum += danger;
    }
    return worst + sum / GLANCES;
}

void Bot::Steer(Vec3 heading) {
    if (heading == Vec3()) return LiftThumb();
    if (!m_thumb && Thumb::HasStick()) m_thumb.emplace();
    if (m_thumb) m_thumb->Head(heading);
}

// A button that is not there, or greyed out, is not pressed; one that is covered is a fault of the game.
bool Bot::Tap(std::string_view name) {
    const std::optional<Target> target = FindTarget(name);
    const Ref<Button> button = target ? target->object->GetComponent<Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    TapTarget(m_driver, name);
    return true;
}

void AutoplayCommand(Driver& driver, Arguments& arguments, Json& answer) {
    const double start = Time::RealNow(), end = start + arguments.Number();
    Memory& memory = World::Get<Memory>();
    if (std::exchange(memory.sceneChanged, false)) memory.bot.emplace(driver);
    if (arguments.Rest() == "leaving keys") memory.bot->LeaveKeys();
    while (!memory.sceneChanged && Time::RealNow() < end) memory.bot->Play();
    memory.bot->LiftThumb();
    answer.Set("seconds", static_cast<float>(Time::RealNow() - start)).Set("finished", memory.sceneChanged);
}

} // namespace vx::game
