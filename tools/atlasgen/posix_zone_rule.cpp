/*
 * Parses a POSIX time zone rule and works out its two UT change instants for a given year.
 * ParsePosixZoneRule drives one RuleScanner strictly from left to right; the scanner's position is
 * its only changing state, and any mismatch throws ZoneFileError with the whole rule quoted.
 * PosixTransitionsOfYear then needs just the parsed rule.
 */
#include "civil_days.h"
#include "zone_history.h"

#include <cctype>

namespace natal::atlasgen {

namespace {

class RuleScanner {
public:
    explicit RuleScanner(const std::string& text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches no expected character or digit, so Take and Number need no
    // bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    void SkipName() {
        // The quoted form allows names with digits and signs, such as <+03>. Names are only
        // checked and passed over, not stored.
        if (Take('<')) {
            while (!AtEnd() && Peek() != '>') ++pos_;
            if (!Take('>')) Fail("unterminated quoted zone name");
            return;
        }
        const size_t start = pos_;
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek()))) ++pos_;
        if (pos_ - start < 3) Fail("zone name too short");
    }

    int Number() {
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("number expected");
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek())))
            value = value * 10 + (text_[pos_++] - '0');
        return value;
    }

    // [+|-]hh[:mm[:ss]] in seconds.
    int32_t Duration() {
        // The sign covers the whole duration: "-3:30" is -(10800 + 1800) = -12600, not -3 hours
        // plus 30 minutes.
        int sign = 1;
        if (Take('-'))
            sign = -1;
        else
            Take('+');
        int32_t seconds = Number() * 3600;
        if (Take(':')) {
            seconds += Number() * 60;
            if (Take(':')) seconds += Number();
        }
        return sign * seconds;
    }

    bool StartsOffset() const {
        const char c = Peek();
        return c == '+' || c == '-' || std::isdigit(static_cast<unsigned char>(c));
    }

    PosixZoneRule::Change ChangeRule() {
        PosixZoneRule::Change change;
        if (!Take('M')) Fail("only month-week-day rules are supported");
        change.Month = Number();
        if (!Take('.')) Fail("'.' expected");
        change.Week = Number();
        if (!Take('.')) Fail("'.' expected");
        change.Weekday = Number();
        // Weekday needs no lower check, because Number takes no sign and so reads no negative
        // value.
        if (change.Month < 1 || change.Month > 12 || change.Week < 1 || change.Week > 5 ||
            change.Weekday > 6)
            Fail("month-week-day out of range");
        if (Take('/')) change.Time = Duration();
        return change;
    }

    [[noreturn]] void Fail(const char* what) const {
        throw ZoneFileError("footer rule \"" + text_ + "\": " + what);
    }

private:
    // Held by reference, so the text must outlive the scanner.
    const std::string& text_;
    size_t pos_ = 0;
};

// Day number of the Week-th Weekday of a month (week 5 = the last one).
int64_t DayOfChange(const PosixZoneRule::Change& change, int year) {
    const int64_t first = DaysFromCivil(year, change.Month, 1);
    // For the last Sunday (week 5, weekday 0) of October 2025, the 1st is a Wednesday (3), so the
    // first Sunday is (0 - 3 + 7) % 7 = 4 days later, the 5th. Four more weeks lead past the 31st,
    // and the loop below steps back to the 26th.
    int64_t day = first + (change.Weekday - WeekdayOfDays(first) + 7) % 7;
    day += 7 * (change.Week - 1);
    const int64_t last = first + DaysInMonth(year, change.Month) - 1;
    while (day > last) day -= 7;
    return day;
}

}  // namespace

PosixZoneRule ParsePosixZoneRule(const std::string& text) {
    RuleScanner scan(text);
    PosixZoneRule rule;
    scan.SkipName();
    rule.StdOffset = -scan.Duration();  // POSIX counts hours west
    if (scan.AtEnd()) return rule;
    scan.SkipName();
    rule.HasDst = true;
    // In "CET-1CEST,M3.5.0,M10.5.0/3" a comma follows the second name, so summer time is one hour
    // ahead of standard time: 3600 + 3600 = 7200.
    rule.DstOffset = scan.StartsOffset() ? -scan.Duration() : rule.StdOffset + 3600;
    if (!scan.Take(',')) scan.Fail("summer time without change rules");
    rule.DstStart = scan.ChangeRule();
    if (!scan.Take(',')) scan.Fail("',' expected");
    rule.DstEnd = scan.ChangeRule();
    if (!scan.AtEnd()) scan.Fail("trailing text");
    return rule;
}

std::vector<RuleTransition> PosixTransitionsOfYear(const PosixZoneRule& rule, int year) {
    if (!rule.HasDst) return {};
    // The start is given in standard time, the end in summer time.
    RuleTransition start{
        DayOfChange(rule.DstStart, year) * SecondsPerDay + rule.DstStart.Time - rule.StdOffset,
        rule.DstOffset};
    // With that rule the end at 03:00 summer time is 03:00 less 7200 s, or 01:00 UT.
    RuleTransition end{
        DayOfChange(rule.DstEnd, year) * SecondsPerDay + rule.DstEnd.Time - rule.DstOffset,
        rule.StdOffset};
    // South of the equator summer time usually runs over the new year, so its end comes first; the
    // pair is returned in time order either way.
    if (end.Instant < start.Instant) return {end, start};
    return {start, end};
}

}  // namespace natal::atlasgen
