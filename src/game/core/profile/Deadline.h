#pragma once

#include "engine/base/Codec.h"
#include "engine/base/Multicast.h"

#include <chrono>

namespace vx::game {

// A moment on the wall clock that is waited for, also while the game is not running. It is saved to the second, in UTC.
class Deadline {
public:
    using Span = std::chrono::milliseconds;
    using Date = std::chrono::sys_time<Span>;

    static Date Now();

    bool HasExpired() const { return m_hasExpired; }
    Date ExpiryDate() const { return m_date; }
    Span TimeLeft() const;

    void Reset(Date date);
    void ResetFromNow(Span span) { Reset(Now() + span); }
    // `limit` caps the time that is left afterwards.
    void AddTime(Span span, Span limit = Span::max()) { ResetFromNow(std::min(TimeLeft() + span, limit)); }
    void AddSeconds(int seconds) { AddTime(std::chrono::seconds(seconds)); }
    void AddSeconds(int seconds, int limit) { AddTime(std::chrono::seconds(seconds), std::chrono::seconds(limit)); }
    // Expires without raising OnExpired.
    void Skip() { m_hasExpired = true; }
    void Skip(Span span) { m_date -= span; }
    // Expires once the time is up.
    void Update();
    // Brings a date that lies further ahead than `most` nearer, as after the wall clock was put back.
    void Limit(Span most) { m_date = std::min(m_date, Now() + most); }

    std::string TimeTextHhMm() const;
    std::string TimeTextHhMmSs() const;
    std::string TimeTextMmSs() const;

    Multicast<> OnExpired;
    Multicast<> OnReset;

private:
    friend struct Codec<Deadline>;

    Date m_date = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    bool m_hasExpired = true;
};

} // namespace vx::game

template <> struct vx::Codec<vx::game::Deadline> {
    static void Read(game::Deadline& deadline, const Node& node, Reader& reader);
    static Json Write(const game::Deadline& deadline);
};
