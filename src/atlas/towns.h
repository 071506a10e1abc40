#pragma once
// The atlas of one data folder: regions, their countries, and one selected
// country's towns with its table of named zone rules. The index "towns.ndx"
// is read at creation; a country's section of "towns.nd" is read on demand.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "atlas/multi_file.h"
#include "atlas/zone_rules.h"
#include "rtl/short_string.h"

namespace natal {

// One region of the index with its country lines (Name "@" Key).
class TRegions {
public:
    explicit TRegions(const std::string& Name);  // Create
    static std::unique_ptr<TRegions> Create(const std::string& Name);
    ~TRegions();  // Destroy

    static constexpr std::size_t NameLength = 50;
    ShortString Name;  // String[50]
    std::vector<std::string> Lines;
};

// A small holder of one string: a country's section key.
class PTString {
public:
    explicit PTString(const std::string& Value);  // Create
    static std::unique_ptr<PTString> Create(const std::string& Value);
    ~PTString();  // Destroy
    const std::string& GetValue() const { return Value; }

    std::string Value;
};

// An item of the region list: the region's name with its object (owned by RegionList).
struct TRegionItem {
    std::string Name;
    TRegions* Region = nullptr;
};

// An item of the country list: the country's name with its section key.
struct TCountryItem {
    std::string Name;
    std::unique_ptr<PTString> Key;
};

class T_Towns {
public:
    // Opens "towns.nd" and reads "towns.ndx" of the data folder Path; a
    // missing file raises EInOutError "File not found".
    explicit T_Towns(const std::string& Path);
    static std::unique_ptr<T_Towns> Create(const std::string& Path);
    ~T_Towns();  // Destroy
    T_Towns(const T_Towns&) = delete;
    T_Towns& operator=(const T_Towns&) = delete;

    void LoadIndex();
    // Fills Countries from region Index (0-based, the order of Regions).
    void SelectRegion(std::int32_t Index);
    // Fills Towns and TimeTable from country Index of Countries.
    void SelectCountry(std::int32_t Index);
    // Decodes one town line for the moment T; True when the latitude was read.
    bool GetTownData(const std::string& Line, double T, std::string& Name, std::string& Extra,
                     double& Latitude, double& Longitude, double& Zone) const;
    // The rule a town's rule field stands for: the field itself, or the rule
    // of the TimeTable line its "TIME" reference names (empty when none does).
    void LookupTimeRule(const std::string& Text, std::string& Rule) const;

    std::unique_ptr<TMultiFile> MFile;
    std::vector<TRegionItem> Regions;
    std::vector<TCountryItem> Countries;
    std::vector<std::string> Towns;
    std::vector<std::string> TimeTable;
    std::string Path;
    std::vector<std::unique_ptr<TRegions>> RegionList;
};

// The shown name of a town's first field: the name and its standard zone.
std::string TownName(const std::string& Text);

}  // namespace natal
