/*
 * Writes small binary files and checks how TPlanetary_T loads and indexes them. A record is a pair
 * of 4-byte integers followed by MetricsDataSize bytes; the fixture's Write produces them at a
 * path of the test's own, and the constructor reads that path. A missing file is accepted, while
 * an empty or cut-off one throws.
 */
#include "chart/planetary_metrics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "rtl/errors.h"

namespace natal {
namespace {

class MetricsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test processes running side by side from sharing a file.
        path = (std::filesystem::temp_directory_path() /
                ("metrics_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dat"))
                   .string();
        std::filesystem::remove(path);
    }
    void TearDown() override { std::filesystem::remove(path); }

    void Write(const std::vector<std::pair<int32_t, int32_t>>& pairs, std::size_t extra = 0) {
        std::ofstream out(path, std::ios::binary);
        std::vector<char> data(MetricsDataSize, 7);
        for (auto [i, j] : pairs) {
            // Bytes go out lowest first whatever the host's order; the unsigned cast makes -1 four
            // 0xFF bytes.
            for (int32_t v : {i, j})
                for (int b = 0; b < 4; ++b)
                    out.put(static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xFF));
            out.write(data.data(), static_cast<std::streamsize>(data.size()));
        }
        for (std::size_t k = 0; k < extra; ++k) out.put(0);
    }

    std::string path;
};

TEST_F(MetricsFile, RecordsAreIndexedByPairs) {
    Write({{0, 1}, {1, 0}, {2, 2}});
    TPlanetary_T metrics(path);
    ASSERT_EQ(metrics.Records.size(), 3u);
    // A pair is entered in both orders and a later record wins: (1, 0), record 1, replaces record
    // 0 in both cells.
    EXPECT_EQ(metrics.Index[0][1], 1);
    EXPECT_EQ(metrics.Index[1][0], 1);
    EXPECT_EQ(metrics.Index[2][2], 2);
    int indexed = 0;
    for (auto& row : metrics.Index)
        for (int v : row) indexed += v != -1;
    EXPECT_EQ(indexed, 3);
    EXPECT_EQ(metrics.Records[2].Data[0], 7);
}

TEST_F(MetricsFile, MissingFileGivesAnEmptyObject) {
    TPlanetary_T metrics(path);
    EXPECT_TRUE(metrics.Records.empty());
    for (auto& row : metrics.Index)
        for (int v : row) EXPECT_EQ(v, -1);
}

TEST_F(MetricsFile, PairsOutsideTheTableAreKeptButNotIndexed) {
    Write({{12, 1}, {3, -1}, {4, 5}});
    TPlanetary_T metrics(path);
    EXPECT_EQ(metrics.Records.size(), 3u);
    // Records that are not indexed still take a number, so (4, 5) is record 2.
    EXPECT_EQ(metrics.Index[5][4], 2);
    EXPECT_EQ(metrics.Index[1][0], -1);
}

TEST_F(MetricsFile, PartialOrEmptyFileFailsTheLoad) {
    for (std::size_t extra : {std::size_t{1}, std::size_t{100}}) {
        // One extra byte ends inside the next pair's first integer; the complete record before it
        // does not save the load.
        Write({{0, 1}}, extra);
        try {
            TPlanetary_T metrics(path);
            FAIL() << "no failure with " << extra << " extra bytes";
        } catch (const EInOutError& e) {
            EXPECT_STREQ(e.what(), "Read beyond end of file");
        }
    }
    Write({});
    EXPECT_THROW(TPlanetary_T metrics(path), EInOutError);
}

TEST(PlanetaryMetrics, LoadAndFreeBesideTheExecutable) {
    LoadPlanetaryMetrics();
    // Holds with or without a data file there, since a missing one still yields an object.
    ASSERT_NE(PlanetaryMetrics, nullptr);
    FreePlanetaryMetrics();
    EXPECT_EQ(PlanetaryMetrics, nullptr);
}

}  // namespace
}  // namespace natal
