// The committed series header is exactly what its generator writes from the
// tables in tools/series/tables: a table edited without regenerating the
// header, or a header edited by hand, fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace natal {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SeriesCoefficients, CommittedHeaderIsWhatTheGeneratorWrites) {
    const std::string source = NATAL_SOURCE_DIR;
    const std::string generated =
        std::string(NATAL_TEST_BINARY_DIR) + "/series_coefficients_regenerated.h";
    std::remove(generated.c_str());
    const std::string command = "python3 '" + source + "/tools/series/generate_series_rows.py' '" +
                                generated + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string committed = FileText(source + "/src/ephemeris/series_coefficients.h");
    const std::string written = FileText(generated);
    ASSERT_FALSE(committed.empty());
    ASSERT_FALSE(written.empty());
    if (written == committed) return;
    // Name the first line that differs instead of printing both files.
    std::istringstream a(committed), b(written);
    std::string lineA, lineB;
    int number = 1;
    while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) ++number;
    ADD_FAILURE() << "src/ephemeris/series_coefficients.h differs from " << generated
                  << " from line " << number << ":\n  committed: " << lineA
                  << "\n  generated: " << lineB
                  << "\nrun tools/series/generate_series_rows.py and commit the result";
}

}  // namespace
}  // namespace natal
