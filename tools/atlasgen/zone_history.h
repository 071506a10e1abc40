#pragma once
// The offset history of one IANA zone, read from its compiled zone file
// (TZif, version 2 or later) and continued by the file's POSIX footer rule up
// to a horizon year.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace natal::atlasgen {

constexpr int64_t BeginningOfTime = std::numeric_limits<int64_t>::min();

// One stretch of time with one offset. Start is the UT instant (seconds from
// 1970) at which it begins; the first period starts at BeginningOfTime.
struct ZonePeriod {
    int64_t Start = BeginningOfTime;
    int32_t Offset = 0;      // seconds east of Greenwich, summer time included
    bool LocalMean = false;  // the period is the zone's local mean time ("LMT")
    bool operator==(const ZonePeriod&) const = default;
};

struct ZoneHistory {
    std::vector<ZonePeriod> Periods;  // in time order, never empty
    int32_t StandardOffset = 0;       // today's standard time: the smaller offset of the footer
};

// Raised for a zone file that cannot be read or understood.
struct ZoneFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The footer rule of a zone file ("CET-1CEST,M3.5.0,M10.5.0/3").
struct PosixZoneRule {
    int32_t StdOffset = 0;  // seconds east
    bool HasDst = false;
    int32_t DstOffset = 0;  // seconds east
    // Start and end of summer time: month, week (5 = last), weekday (0 = Sunday),
    // and the local time of the change in seconds (may be negative or past 24 h).
    struct Change {
        int Month = 0, Week = 0, Weekday = 0;
        int32_t Time = 7200;
    } DstStart, DstEnd;
};

PosixZoneRule ParsePosixZoneRule(const std::string& text);

// The UT instants and new offsets of the footer rule's changes in one year.
struct RuleTransition {
    int64_t Instant = 0;
    int32_t Offset = 0;
};
std::vector<RuleTransition> PosixTransitionsOfYear(const PosixZoneRule& rule, int year);

// Reads a TZif image (the bytes of a zone file) and expands its footer up to
// the end of the horizon year.
ZoneHistory ParseZoneFile(const std::string& bytes, int horizonYear);
ZoneHistory ReadZoneFile(const std::string& path, int horizonYear);

}  // namespace natal::atlasgen
