/*
 * Counts down to a wall-clock date and converts it to and from its saved text. The passing of time
 * does not turn the expired flag by itself: Update does so once it finds no time left, and Reset
 * clears it again. The codec goes through StoredDeadline, which pairs the date's text with that
 * flag.
 */
#include "game/core/profile/Deadline.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"

#include <iomanip>
#include <sstream>

namespace vx::game {
namespace {

using namespace std::chrono;

struct StoredDeadline {
    static void Describe(TypeBuilder<StoredDeadline>& type) {
        type.Field("m_dateString", &StoredDeadline::date).Field("m_hasExpired", &StoredDeadline::hasExpired);
    }

    std::string date;
    bool hasExpired = true;
};

std::string DateText(Deadline::Date date) {
    const year_month_day calendar(floor<days>(date));
    const hh_mm_ss clock(date - floor<days>(date));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(calendar.month()),
                       static_cast<unsigned>(calendar.day()), static_cast<int>(calendar.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

// timegm rolls impossible days over: 30 February becomes a day in March, whose text differs from
// the input, so the result is empty.
std::optional<Deadline::Date> ParseDate(const std::string& text) {
    std::tm parts{};
    std::istringstream(text) >> std::get_time(&parts, "%m/%d/%Y %H:%M:%S");
    const Deadline::Date date = sys_seconds(seconds(timegm(&parts)));
    // Only a text in exactly our form, of a day that exists, comes back unchanged.
    return DateText(date) == text ? std::optional(date) : std::nullopt;
}

} // namespace

Deadline::Date Deadline::Now() { return floor<Span>(Time::UtcNow()); }

Deadline::Span Deadline::TimeLeft() const {
    // An expired deadline has zero left even if its date still lies ahead, as it can after Skip().
    return m_hasExpired ? Span::zero() : std::max(m_date - Now(), Span::zero());
}

void Deadline::Reset(Date date) {
    m_date = date;
    m_hasExpired = false;
    OnReset();
}

void Deadline::Update() {
    if (m_hasExpired || TimeLeft() > Span::zero()) return;
    // Set before the event is raised, so a listener may call Reset and the new deadline stands.
    m_hasExpired = true;
    OnExpired();
}

std::string Deadline::TimeTextHhMm() const {
    // Whole days are dropped: 26 hours and 5 minutes read "2h 05m".
    const hh_mm_ss left(TimeLeft() % days(1));
    return fmt::format("{}h {:02}m", left.hours().count(), left.minutes().count());
}

std::string Deadline::TimeTextHhMmSs() const {
    return fmt::format("{} {:03}f", TimeTextHhMm(), hh_mm_ss(TimeLeft()).seconds().count());
}

std::string Deadline::TimeTextMmSs() const {
    const hh_mm_ss left(TimeLeft());
    return fmt::format("{}m {:02}", left.minutes().count(), left.seconds().count());
}

} // namespace vx::game

namespace vx {

void Codec<game::Deadline>::Read(game::Deadline& deadline, const Node& node, Reader& reader) {
    const auto stored = ReadValue<game::StoredDeadline>(node, reader);
    // A date that cannot be read becomes the present moment, so a deadline stored as still running
    // expires at its next Update.
    deadline.m_date = game::ParseDate(stored.date).value_or(game::Deadline::Now());
    deadline.m_hasExpired = stored.hasExpired;
}

Json Codec<game::Deadline>::Write(const game::Deadline& deadline) {
    return WriteValue(game::StoredDeadline{game::DateText(deadline.m_date), deadline.m_hasExpired});
}

} // namespace vx
