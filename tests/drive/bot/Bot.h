#pragma once

#include "drive/ActorCommands.h"
#include "drive/bot/Dangers.h"
#include "drive/bot/Errands.h"

namespace vx::game {

class DialogController;

// Plays by touch alone: it walks, stands to shoot, dodges, uses its special, fetches keys, shops and continues. It
// reads the world in place of the picture, but changes nothing except through a finger.
class Bot {
public:
    explicit Bot(Driver& driver) : m_driver(driver) {}

    // Looks, decides, and plays on for a moment.
    void Play();
    void LiftThumb() { m_thumb.reset(); }
    void LeaveKeys() { m_errands.LeaveKeys(); }

private:
    void AnswerDialog(const DialogController& dialog);
    void Fight(ActorController& hero, float secondsSinceLastLook);
    Vec3 ChooseHeading(const ActorController& hero, std::optional<Vec3> goal) const;
    float Risk(Vec3 from, Vec3 to, float speed) const;
    void Steer(Vec3 heading);
    bool Tap(std::string_view name);

    static constexpr double SECONDS_BETWEEN_SPECIALS = 12;

    Driver& m_driver;
    std::optional<Thumb> m_thumb;
    Dangers m_dangers;
    Errands m_errands;
    double m_lastLook = 0;
    double m_lastSpecial = -SECONDS_BETWEEN_SPECIALS; // the first may come at once
    // Rises while danger keeps it from its goal, until it walks through.
    float m_boldness = 0;
    Vec3 m_lastHeadway;
};

void AutoplayCommand(Driver& driver, Arguments& arguments, Json& answer);

} // namespace vx::game
