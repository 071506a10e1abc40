#pragma once
// The planetary metrics file "Metrics.dat": pair records loaded at start-up
// and indexed by pairs of bodies. Nothing reads them afterwards.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace natal {

constexpr std::size_t MetricsRecordSize = 960008;
constexpr std::size_t MetricsDataSize = MetricsRecordSize - 8;

struct TPlanetaryRecord {
    int32_t I = 0;
    int32_t J = 0;
    std::unique_ptr<uint8_t[]> Data;  // MetricsDataSize bytes, unread
};

class TPlanetary_T {
public:
    // Reads the file when it exists; a file that ends inside a record (or is
    // empty) raises EInOutError "Read beyond end of file".
    explicit TPlanetary_T(const std::string& FileName);

    std::array<std::array<int32_t, 10>, 10> Index;  // -1 where no record exists
    std::vector<TPlanetaryRecord> Records;
};

extern std::unique_ptr<TPlanetary_T> PlanetaryMetrics;

void LoadPlanetaryMetrics();
void FreePlanetaryMetrics();

}  // namespace natal
