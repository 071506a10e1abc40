/*
 * Builds local time from the system clock unless a replacement function is installed. One mutex
 * guards that function; Now copies it under the lock and calls the copy after release, so a source
 * may itself call Now or SetClockSource without deadlocking.
 */
#include "rtl/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace natal {

namespace {

std::mutex sourceMutex;
ClockSource installedSource;

}  // namespace

LocalDateTime SystemNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    LocalDateTime result;
    result.Year = local.tm_year + 1900;
    result.Month = local.tm_mon + 1;
    result.Day = local.tm_mday;
    result.Hour = local.tm_hour;
    result.Minute = local.tm_min;
    // A leap second, 60, is reported as 59, which keeps Second within 0..59.
    result.Second = local.tm_sec > 59 ? 59 : local.tm_sec;
    result.MSec = static_cast<int>(ms < 0 ? ms + 1000 : ms);
    return result;
}

LocalDateTime Now() {
    ClockSource source;
    {
        std::lock_guard<std::mutex> lock(sourceMutex);
        source = installedSource;
    }
    return source ? source() : SystemNow();
}

void SetClockSource(ClockSource source) {
    std::lock_guard<std::mutex> lock(sourceMutex);
    installedSource = std::move(source);
}

}  // namespace natal
