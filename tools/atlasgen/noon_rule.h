#pragma once
// Turns the offset history of a zone into an atlas zone rule. The atlas asks
// for the zone at noon of a date and applies a dated entry from the day after
// its date on, so each change is dated the last day on which noon still had
// the old offset.
#include <string>
#include <vector>

#include "civil_days.h"
#include "zone_history.h"

namespace natal::atlasgen {

// The zone of one stretch of days: a whole-minute offset, or local mean time.
// Local mean time is written as the town's own (from its longitude), except
// where the zone's mean time lies across the date line from its place: tz's
// offset is then more than 12 hours from Greenwich (Tonga +12:19:12 until 1945,
// Manila -15:56:08 until 1844), which a longitude east or west of Greenwich
// never gives, so that offset is written as a fixed zone, to the second.
struct NoonZone {
    int Minutes = 0;
    bool LocalMean = false;
    int Seconds = 0;  // beyond Minutes, with its sign; only a mean time across the date line
    bool operator==(const NoonZone&) const = default;
};

struct NoonChange {
    int64_t FirstDay = 0;  // day number of the first day whose noon has the new zone
    NoonZone Zone;
    bool operator==(const NoonChange&) const = default;
};

struct NoonHistory {
    NoonZone First;
    std::vector<NoonChange> Changes;  // in day order, each one a real change
};

// Seconds to whole minutes, halves away from zero (-0:44:30 gives -0:45).
int RoundToMinutes(int32_t seconds);
// A local mean time of tz that lies across the date line from its place.
bool MeanTimeAcrossDateLine(int32_t offset);
// "HH{E|W}MM": 01E00, 05W30, 00W45; with seconds "HH{E|W}MMSS": 12E1912.
std::string ZoneText(int minutes, int seconds = 0);
// A zone code of the atlas: "00E00LM" for local mean time, else the zone and "ST".
std::string ZoneCodeText(const NoonZone& zone);

// The first day whose noon falls on or after a change at UT instant `instant`
// made from offset `oldOffset` (seconds): the day of the old wall-clock time of
// the change when that time is 12:00 or earlier, else the day after.
int64_t FirstNoonDay(int64_t instant, int32_t oldOffset);

NoonHistory NoonHistoryOf(const ZoneHistory& zone);

// The rule text: "first, M/D/Y code, ..." with every change dated the day
// before its first day.
std::string RuleText(const NoonHistory& history);

}  // namespace natal::atlasgen
