/*
 * Reduces a zone's offset periods to what the clock shows at noon, then prints that as rule text.
 * NoonHistoryOf turns each period into a NoonZone and each start into a first noon day, then drops
 * changes that no noon sees or that alter nothing. RuleText expects that cleaned, day-ordered
 * list.
 */
#include "noon_rule.h"

#include <cstdlib>

namespace natal::atlasgen {

namespace {

constexpr int64_t Noon = 12 * 3600;

constexpr int32_t HalfDay = 12 * 3600;

NoonZone NoonZoneOf(const ZonePeriod& period) {
    // Division and remainder both truncate towards zero, so minutes and seconds share a sign:
    // -15:56:08 is -57368 s, giving -956 and -8, written 15W5608.
    if (period.LocalMean && MeanTimeAcrossDateLine(period.Offset))
        return {period.Offset / 60, false, period.Offset % 60};
    if (period.LocalMean) return {0, true};
    return {RoundToMinutes(period.Offset), false};
}

std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

}  // namespace

int RoundToMinutes(int32_t seconds) {
    const int magnitude = (std::abs(seconds) + 30) / 60;
    return seconds < 0 ? -magnitude : magnitude;
}

bool MeanTimeAcrossDateLine(int32_t offset) { return std::abs(offset) > HalfDay; }

std::string ZoneText(int minutes, int seconds) {
    const int magnitude = std::abs(minutes);
    // The seconds are tested as well, since with 0 minutes only they can carry the sign.
    const std::string text = TwoDigits(magnitude / 60) + (minutes < 0 || seconds < 0 ? "W" : "E") +
                             TwoDigits(magnitude % 60);
    return seconds == 0 ? text : text + TwoDigits(std::abs(seconds));
}

std::string ZoneCodeText(const NoonZone& zone) {
    if (zone.LocalMean) return "00E00LM";
    return ZoneText(zone.Minutes, zone.Seconds) + "ST";
}

int64_t FirstNoonDay(int64_t instant, int32_t oldOffset) {
    const int64_t wall = instant + oldOffset;
    const int64_t day = FloorDays(wall);
    return wall - day * SecondsPerDay <= Noon ? day : day + 1;
}

NoonHistory NoonHistoryOf(const ZoneHistory& zone) {
    NoonHistory history;
    history.First = NoonZoneOf(zone.Periods.front());
    std::vector<NoonChange> changes;
    for (size_t i = 1; i < zone.Periods.size(); ++i) {
        const NoonChange change{FirstNoonDay(zone.Periods[i].Start, zone.Periods[i - 1].Offset),
                                NoonZoneOf(zone.Periods[i])};
        // Changes that reach the same noon (or an earlier one): the last one wins.
        while (!changes.empty() && changes.back().FirstDay >= change.FirstDay) changes.pop_back();
        changes.push_back(change);
    }
    NoonZone current = history.First;
    // This pass must follow the removal above, which can bring equal zones together: if a zone
    // changes from A to B and back before the next noon, B is popped and the return to A is no
    // change.
    for (const NoonChange& change : changes) {
        if (change.Zone == current) continue;
        history.Changes.push_back(change);
        current = change.Zone;
    }
    return history;
}

std::string RuleText(const NoonHistory& history) {
    std::string text = ZoneCodeText(history.First);
    for (const NoonChange& change : history.Changes) {
        // FirstDay 0, which is 1 January 1970, is printed as 12/31/1969.
        const CivilDate lastOldDay = CivilFromDays(change.FirstDay - 1);
        text += ", " + std::to_string(lastOldDay.Month) + "/" + std::to_string(lastOldDay.Day) +
                "/" + std::to_string(lastOldDay.Year) + " " + ZoneCodeText(change.Zone);
    }
    return text;
}

}  // namespace natal::atlasgen
