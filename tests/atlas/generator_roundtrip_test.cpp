// A small invented town table through the generator into the atlas reader.
#include <gtest/gtest.h>

#include <sstream>

#include "atlas/towns.h"
#include "atlas_builder.h"
#include "atlas_fixture.h"
#include "foundations/chart_records.h"

namespace natal::atlasgen {
namespace {

// Runs the generator on a small fixture of invented towns and reads the result back with the same
// T_Towns reader the program uses. For each GeneratorRoundTrip test SetUp builds the files, writes
// them to a temporary folder and opens them; the tests then compare regions, town lines, zones and
// the notice. Two further groups call the generator directly, for a refused zone folder and for
// identical output on a second run.
const std::string Fixture = NATAL_SOURCE_DIR "/tests/atlas/fixtures/roundtrip";

GeneratorOptions FixtureOptions(const std::string& out) {
    GeneratorOptions options;
    options.GeoNamesPath = Fixture + "/towns.tsv";
    options.DivisionsPath = Fixture + "/admin1.json";
    options.TablesDir = Fixture + "/tables";
    options.OutputDir = out;
    // The plain copy holds the lines of towns.nd before masking, which lets a test compare the
    // two.
    options.PlainPath = out + "/towns.plain";
    options.SplitOver =
        5;  // the six towns of the United States make a region of their own, France's five not
    return options;
}

class GeneratorRoundTrip : public ::testing::Test {
protected:
    // The order matters: BuildAtlas gives the files in memory, WriteAtlas puts them in the folder,
    // and just then can Create open it. The log is kept because the generator reports dropped
    // towns and zone checks there.
    void SetUp() override {
        std::ostringstream log;
        files = BuildAtlas(FixtureOptions(folder.Path()), log);
        WriteAtlas(FixtureOptions(folder.Path()), files);
        warnings = log.str();
        atlas = T_Towns::Create(folder.Path());
    }

    std::vector<std::string> RegionNames() const {
        std::vector<std::string> names;
        for (const auto& region : atlas->Regions) names.push_back(region.Name);
        return names;
    }
    // Selects the region and leaves it selected, so tests also call it for that effect alone and
    // then pick a country by its index. The lines have the form name@key.
    std::vector<std::string> CountriesOf(std::int32_t region) {
        atlas->SelectRegion(region);
        std::vector<std::string> lines;
        for (const auto& country : atlas->Countries)
            lines.push_back(country.Name + "@" + country.Key->GetValue());
        return lines;
    }
    // Reads the line against the rules of the country selected last, so the line must come from
    // that country.
    double ZoneOn(const std::string& line, int year, int month, int day) {
        std::string name, extra;
        double latitude = 0, longitude = 0, zone = 0;
        EXPECT_TRUE(atlas->GetTownData(line, testing::NoonOf(year, month, day), name, extra,
                                       latitude, longitude, zone));
        return zone;
    }

    // Members are destroyed in reverse order, so the atlas goes before the folder its files lie
    // in.
    testing::TempFolder folder;
    AtlasFiles files;
    std::string warnings;
    std::unique_ptr<T_Towns> atlas;
};

TEST_F(GeneratorRoundTrip, RegionsAndCountries) {
    EXPECT_EQ(RegionNames(), (std::vector<std::string>{"Asia", "Europe", "United States"}));
    // Turkey stands under both Asia and Europe with the same key.
    EXPECT_EQ(CountriesOf(0), (std::vector<std::string>{"Nepal@NP", "Turkey@TR"}));
    EXPECT_EQ(CountriesOf(1),
              (std::vector<std::string>{"France@FR", "Slovenija Test@SI", "Turkey@TR"}));
    EXPECT_EQ(CountriesOf(2),
              (std::vector<std::string>{"California@US.CA", "Illinois@US.IL", "New York@US.NY"}));
    // Six towns in the United States, five in France and one each in Nepal and Slovenija leave one
    // for Turkey, which is counted once although two regions list it.
    EXPECT_EQ(files.TownCount, 14u);
    EXPECT_NE(warnings.find("1015 dropped"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find(
                  "zone check: 1012 Wrongzone (FR, 93) on Asia/Tokyo, none of its country's zones; "
                  "nearest zone.tab location Europe/Paris -> Europe/Paris\n"),
              std::string::npos)
        << "the check reports GeoNames' zone and what the override table makes of it: " << warnings;
    // Selects the United States again, so that index 1 below means Illinois.
    EXPECT_EQ(CountriesOf(2).size(), 3u);
    atlas->SelectCountry(1);
    EXPECT_EQ(atlas->Towns.size(), 2u) << "Southend is moved to Illinois by the division table";
}

TEST_F(GeneratorRoundTrip, TownsSortedWithTheirZonesAtNoon) {
    CountriesOf(1);
    atlas->SelectCountry(0);
    ASSERT_EQ(atlas->Towns.size(), 5u);
    EXPECT_EQ(atlas->Towns[0], "Capitalia 01E00 45N30 003E15@TIME1@*");
    // A space is put between "[" and "$", so that a town's name can't look like a section heading
    // such as "[$COUNTRY=FR]".
    EXPECT_EQ(atlas->Towns[1].substr(0, 13), "Hill Top [ $x");
    EXPECT_EQ(atlas->Towns[3], "Testville 01E00 48N51 002E21@TIME1@*");
    // The five towns of France share one rule, Wrongzone included, since its zone has been
    // replaced by Europe/Paris.
    ASSERT_EQ(atlas->TimeTable.size(), 1u);
    // A date in a rule is the last day of the zone before it: mean time holds through 3/15/1891
    // and 00E09 starts the day after. The mean time of Paris, 0:09:21, is written in whole
    // minutes.
    EXPECT_EQ(atlas->TimeTable[0].substr(0, 40), "TIME1=00E00LM, 3/15/1891 00E09ST, 3/10/1");
    EXPECT_EQ(atlas->TimeTable[0].substr(atlas->TimeTable[0].size() - 13), "=Europe/Paris");
    const std::string testville = atlas->Towns[3];
    EXPECT_DOUBLE_EQ(ZoneOn(testville, 2006, 3, 25), 1.0);
    EXPECT_DOUBLE_EQ(ZoneOn(testville, 2006, 3, 26), 2.0);
    EXPECT_NEAR(ZoneOn(testville, 1800, 1, 1), 0.0924, 1e-9) << "its own local mean time";
    EXPECT_DOUBLE_EQ(ZoneOn(atlas->Towns[4], 2006, 7, 1), 2.0) << "Wrongzone is on Paris time";

    CountriesOf(1);
    atlas->SelectCountry(1);
    ASSERT_EQ(atlas->Towns.size(), 1u);
    EXPECT_EQ(atlas->Towns[0].substr(0, 9), "Gradiste ") << "folded from the UTF-8 name";

    CountriesOf(2);
    atlas->SelectCountry(2);
    ASSERT_EQ(atlas->Towns.size(), 2u);
    // The reference is TIME1 again, now for New York's zone, because numbering starts anew in each
    // country.
    EXPECT_EQ(atlas->Towns[0], "Eastport 05W00 40N43 074W00@TIME1@*");
    EXPECT_DOUBLE_EQ(ZoneOn(atlas->Towns[0], 2006, 7, 1), -4.0);
    EXPECT_DOUBLE_EQ(ZoneOn(atlas->Towns[0], 2006, 1, 1), -5.0);

    CountriesOf(0);
    atlas->SelectCountry(0);
    ASSERT_EQ(atlas->Towns.size(), 1u);
    // Nepal's change from 5 h 30 min to 5 h 45 min lies between the two dates.
    EXPECT_DOUBLE_EQ(ZoneOn(atlas->Towns[0], 1990, 6, 1), 5.45);
    EXPECT_DOUBLE_EQ(ZoneOn(atlas->Towns[0], 1980, 6, 1), 5.30);
}

TEST_F(GeneratorRoundTrip, NoticeAndPlainCopy) {
    const std::string notice = testing::ReadBytes(folder.File("NOTICE"));
    EXPECT_NE(notice.find("CC BY 4.0"), std::string::npos);
    EXPECT_NE(notice.find("tzdata version"), std::string::npos);
    const std::string plain = testing::ReadBytes(folder.File("towns.plain"));
    const std::string masked = testing::ReadBytes(folder.File("towns.nd"));
    // Masking turns one byte into one byte, so the sizes agree. This also keeps the loop below,
    // which stops at the shorter file, from passing over missing lines.
    ASSERT_EQ(plain.size(), masked.size());
    std::istringstream plainLines(plain), maskedLines(masked);
    for (std::string p, m; std::getline(plainLines, p) && std::getline(maskedLines, m);)
        ASSERT_EQ(TMultiFile::MaskLine(m), p);
    const std::string index = testing::ReadBytes(folder.File("towns.ndx"));
    EXPECT_EQ(index.substr(0, 12), "Atlas data: ");
}

// A zone folder built without backzone: Europe/Oslo there is Europe/Berlin
// before 1970. The generator refuses it and says what it needs.
TEST(GeneratorInputs, TzdataWithoutBackzoneIsRefused) {
    testing::TempFolder out;
    GeneratorOptions options = FixtureOptions(out.Path());
    options.ZoneinfoDir = NATAL_SOURCE_DIR "/tests/atlas/fixtures/no_backzone";
    std::ostringstream log;
    try {
        // The exception must come out of BuildAtlas, before anything is written; reaching the next
        // line is the failure.
        BuildAtlas(options, log);
        ADD_FAILURE() << "generated from a tzdata without backzone";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // The message has to name a zone that shows the problem and the zone whose history it
        // wrongly shares.
        EXPECT_NE(message.find("built without backzone: before 1970 Europe/Oslo has the history "
                               "of Europe/Berlin."),
                  std::string::npos)
            << message;
        EXPECT_EQ(message.find("Amsterdam has"), std::string::npos) << message;
        EXPECT_NE(message.find("\"# ddeps backzone zone.tab\""), std::string::npos) << message;
    }
}

// The two runs write to different folders, so output that carried its path, or hung on an order
// that changes between runs, would differ here.
TEST(GeneratorDeterminism, GeneratingTwiceGivesTheSameBytes) {
    testing::TempFolder first, second;
    std::ostringstream log;
    WriteAtlas(FixtureOptions(first.Path()), BuildAtlas(FixtureOptions(first.Path()), log));
    WriteAtlas(FixtureOptions(second.Path()), BuildAtlas(FixtureOptions(second.Path()), log));
    for (const char* name : {"towns.ndx", "towns.nd", "NOTICE", "towns.plain"})
        EXPECT_EQ(testing::ReadBytes(first.File(name)), testing::ReadBytes(second.File(name)))
            << name;
}

}  // namespace
}  // namespace natal::atlasgen
