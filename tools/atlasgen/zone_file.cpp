/*
 * Turns a compiled zone file into a list of offset periods. ReadZoneFile loads the bytes and
 * ParseZoneFile walks them front to back with one ByteReader, so the reads must follow the file's
 * field order. The explicit transitions come first, then the footer rule fills the years up to the
 * horizon, and AppendPeriod joins neighbours with equal offset. Input that fails a check ends in a
 * ZoneFileError, to which ReadZoneFile adds the path.
 */
#include "civil_days.h"
#include "zone_history.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace natal::atlasgen {

namespace {

// Keeps a reference to the bytes, so the string must outlive the reader. Each read checks the
// remaining length before it moves the position on.
class ByteReader {
public:
    ByteReader(const std::string& bytes, size_t pos) : bytes_(bytes), pos_(pos) {}
    size_t Position() const { return pos_; }
    void Skip(size_t count) {
        Need(count);
        pos_ += count;
    }
    uint8_t Byte() {
        Need(1);
        return static_cast<uint8_t>(bytes_[pos_++]);
    }
    // Big-endian. Four bytes pass through int32_t to carry the sign: FF FF F1 F0 becomes -3600 and
    // not 4294963696.
    int64_t Signed(int width) {
        Need(width);
        uint64_t value = 0;
        for (int i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes_[pos_++]);
        if (width == 4) return static_cast<int32_t>(static_cast<uint32_t>(value));
        return static_cast<int64_t>(value);
    }
    std::string Text(size_t count) {
        Need(count);
        std::string text = bytes_.substr(pos_, count);
        pos_ += count;
        return text;
    }

private:
    void Need(size_t count) const {
        if (pos_ + count > bytes_.size()) throw ZoneFileError("zone file is cut short");
    }
    const std::string& bytes_;
    size_t pos_;
};

struct TzifHeader {
    char Version = 0;
    uint32_t IsUtCount = 0, IsStdCount = 0, LeapCount = 0, TimeCount = 0, TypeCount = 0,
             CharCount = 0;
};

TzifHeader ReadHeader(ByteReader& in) {
    if (in.Text(4) != "TZif") throw ZoneFileError("not a TZif zone file");
    TzifHeader header;
    header.Version = static_cast<char>(in.Byte());
    in.Skip(15);
    header.IsUtCount = static_cast<uint32_t>(in.Signed(4));
    header.IsStdCount = static_cast<uint32_t>(in.Signed(4));
    header.LeapCount = static_cast<uint32_t>(in.Signed(4));
    header.TimeCount = static_cast<uint32_t>(in.Signed(4));
    header.TypeCount = static_cast<uint32_t>(in.Signed(4));
    header.CharCount = static_cast<uint32_t>(in.Signed(4));
    // ParseZoneFile takes types[0] for the time before the first transition, so one type must
    // exist.
    if (header.TypeCount == 0) throw ZoneFileError("zone file without local time types");
    return header;
}

// Each transition takes a time and a type index byte, each type 6 bytes. With 4-byte times, 2
// transitions, 2 types and 8 characters make 10 + 12 + 8 = 30.
size_t DataBlockSize(const TzifHeader& h, int timeWidth) {
    return h.TimeCount * (timeWidth + 1) + h.TypeCount * 6 + h.CharCount +
           h.LeapCount * (timeWidth + 4) + h.IsStdCount + h.IsUtCount;
}

struct LocalTimeType {
    int32_t Offset = 0;
    bool LocalMean = false;
};

void AppendPeriod(std::vector<ZonePeriod>& periods, const ZonePeriod& period) {
    if (!periods.empty() && periods.back().Offset == period.Offset &&
        periods.back().LocalMean == period.LocalMean)
        return;  // no change of offset: not a change for the atlas
    periods.push_back(period);
}

}  // namespace

ZoneHistory ParseZoneFile(const std::string& bytes, int horizonYear) {
    ByteReader in(bytes, 0);
    TzifHeader header = ReadHeader(in);
    if (header.Version < '2') throw ZoneFileError("zone file of version 1 has no 64-bit data");
    // The first block holds 32-bit times; it is skipped, and the counts of the second header
    // replace the first ones.
    in.Skip(DataBlockSize(header, 4));
    header = ReadHeader(in);

    std::vector<int64_t> instants(header.TimeCount);
    for (auto& t : instants) t = in.Signed(8);
    std::vector<uint8_t> typeIndexes(header.TimeCount);
    for (auto& i : typeIndexes) i = in.Byte();
    std::vector<LocalTimeType> types(header.TypeCount);
    std::vector<uint8_t> abbrevIndexes(header.TypeCount);
    for (uint32_t i = 0; i < header.TypeCount; ++i) {
        types[i].Offset = static_cast<int32_t>(in.Signed(4));
        in.Skip(1);  // summer time flag: the atlas uses the total offset only
        abbrevIndexes[i] = in.Byte();
    }
    const std::string abbrevs = in.Text(header.CharCount);
    for (uint32_t i = 0; i < header.TypeCount; ++i) {
        if (abbrevIndexes[i] >= abbrevs.size())
            throw ZoneFileError("zone abbreviation out of range");
        // The fourth character is the closing zero, so only the whole abbreviation matches and not
        // a longer one starting with LMT.
        types[i].LocalMean = abbrevs.compare(abbrevIndexes[i], 4, std::string("LMT\0", 4)) == 0;
    }
    in.Skip(header.LeapCount * 12 + header.IsStdCount + header.IsUtCount);

    std::string footer;
    // The footer stands between two newlines; two newlines in a row give an empty one, treated
    // like none.
    if (in.Position() < bytes.size() && bytes[in.Position()] == '\n') {
        const size_t end = bytes.find('\n', in.Position() + 1);
        if (end == std::string::npos) throw ZoneFileError("unterminated footer rule");
        footer = bytes.substr(in.Position() + 1, end - in.Position() - 1);
    }

    ZoneHistory history;
    history.Periods.push_back({BeginningOfTime, types[0].Offset, types[0].LocalMean});
    for (uint32_t i = 0; i < header.TimeCount; ++i) {
        if (typeIndexes[i] >= types.size()) throw ZoneFileError("local time type out of range");
        const LocalTimeType& type = types[typeIndexes[i]];
        AppendPeriod(history.Periods, {instants[i], type.Offset, type.LocalMean});
    }

    const int64_t horizonEnd = DaysFromCivil(horizonYear + 1, 1, 1) * SecondsPerDay;
    if (footer.empty()) {
        history.StandardOffset = history.Periods.back().Offset;
        return history;
    }
    const PosixZoneRule rule = ParsePosixZoneRule(footer);
    // The Irish rule names winter time as the daylight one: IST-1GMT0 has the offsets 3600 and 0,
    // and 0 is taken.
    history.StandardOffset =
        rule.HasDst ? std::min(rule.StdOffset, rule.DstOffset) : rule.StdOffset;
    const int64_t lastExplicit = instants.empty() ? BeginningOfTime : instants.back();
    if (!rule.HasDst) {
        // The footer's offset starts one second after the last transition; if it matches that
        // period, AppendPeriod adds nothing. Without transitions the first type stands alone.
        if (!instants.empty())
            AppendPeriod(history.Periods, {lastExplicit + 1, rule.StdOffset, false});
        return history;
    }
    // Starts in the year of the last transition, as the rule may still change the offset later in
    // that year; the loop drops what is not after it.
    const int firstYear = instants.empty() ? 1970 : CivilFromDays(FloorDays(lastExplicit)).Year;
    for (int year = firstYear; year <= horizonYear; ++year) {
        for (const RuleTransition& t : PosixTransitionsOfYear(rule, year)) {
            // The order of Periods rests on the transitions of a year coming in time order.
            if (t.Instant <= lastExplicit || t.Instant >= horizonEnd) continue;
            AppendPeriod(history.Periods, {t.Instant, t.Offset, false});
        }
    }
    // Past the horizon the last period goes on for ever: let that be standard time.
    AppendPeriod(history.Periods, {horizonEnd, history.StandardOffset, false});
    return history;
}

ZoneHistory ReadZoneFile(const std::string& path, int horizonYear) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ZoneFileError("cannot open zone file " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try {
        // An empty file arrives as an empty string and is refused as cut short.
        return ParseZoneFile(bytes.str(), horizonYear);
    } catch (const ZoneFileError& e) {
        throw ZoneFileError(path + ": " + e.what());
    }
}

}  // namespace natal::atlasgen
