// Loading and freeing the planetary metrics file.

#include "chart/planetary_metrics.h"

#include <filesystem>
#include <fstream>

#include "foundations/chart_records.h"
#include "foundations/exe_folder.h"
#include "rtl/errors.h"

namespace natal {

// Null until LoadPlanetaryMetrics succeeds and again after FreePlanetaryMetrics.
std::unique_ptr<TPlanetary_T> PlanetaryMetrics;

namespace {

// Each byte is widened to unsigned before shifting, so a top byte of 128 or more never shifts into
// the sign of an int.
int32_t LittleEndianInt(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[3]) << 24);
}

[[noreturn]] void ReadBeyondEnd() { throw EInOutError("Read beyond end of file", 100); }

}  // namespace

TPlanetary_T::TPlanetary_T(const std::string& FileName) {
    for (auto& row : Index) row.fill(-1);
    std::error_code ec;
    // A missing file is no error: the object stays without records and each index entry is -1.
    if (!std::filesystem::is_regular_file(FileName, ec)) return;
    std::ifstream in(FileName, std::ios::binary);
    if (!in) throw EInOutError("File not found", 2);
    const auto size = std::filesystem::file_size(FileName, ec);
    // The size is checked before any record is read, so a truncated file fails before large
    // buffers are allocated.
    if (ec || size == 0 || size % MetricsRecordSize != 0) ReadBeyondEnd();
    const std::size_t count = size / MetricsRecordSize;
    Records.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        uint8_t head[8];
        TPlanetaryRecord rec;
        rec.Data = std::make_unique<uint8_t[]>(MetricsDataSize);
        if (!in.read(reinterpret_cast<char*>(head), 8) ||
            !in.read(reinterpret_cast<char*>(rec.Data.get()), MetricsDataSize))
            ReadBeyondEnd();
        rec.I = LittleEndianInt(head);
        rec.J = LittleEndianInt(head + 4);
        const int32_t position = static_cast<int32_t>(Records.size());
        // A record with a body outside the range is kept but not indexed. The pair 2, 5 at
        // position 7 sets both [2][5] and [5][2] to 7, and a later record of the same pair
        // replaces that.
        if (rec.I >= 0 && rec.I < MainBodyCount && rec.J >= 0 && rec.J < MainBodyCount) {
            Index[rec.I][rec.J] = position;
            Index[rec.J][rec.I] = position;
        }
        Records.push_back(std::move(rec));
    }
}

void LoadPlanetaryMetrics() {
    // The new object is complete before it replaces the old one, so an exception while reading
    // leaves the previous data in place.
    PlanetaryMetrics = std::make_unique<TPlanetary_T>(std::string(ExeSubDir("")) + "Metrics.dat");
}

void FreePlanetaryMetrics() { PlanetaryMetrics.reset(); }

}  // namespace natal
