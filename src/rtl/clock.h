#pragma once
// The current local date and time, through a replaceable source so that tests
// can fix the moment.

#include <functional>
#include <utility>

namespace natal {

struct LocalDateTime {
    int Year = 0;
    int Month = 0;  // 1..12
    int Day = 0;    // 1..31
    int Hour = 0;   // 0..23
    int Minute = 0;
    int Second = 0;
    int MSec = 0;  // 0..999
};

using ClockSource = std::function<LocalDateTime()>;

// The current local date and time from the installed source.
LocalDateTime Now();
// The operating system's local time.
LocalDateTime SystemNow();
// Installs a source; an empty function restores the system clock.
void SetClockSource(ClockSource source);

// Installs a source for the life of the object (tests).
class ScopedClock {
public:
    explicit ScopedClock(ClockSource source) { SetClockSource(std::move(source)); }
    ~ScopedClock() { SetClockSource({}); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace natal
