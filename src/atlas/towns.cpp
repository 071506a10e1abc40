/*
 * Loads the region index and then narrows it in steps: SelectRegion turns a region's lines into
 * Countries, and SelectCountry uses a country's key to read Towns and TimeTable from the data
 * file. Each index refers to the list filled by the step before, so a region must be selected
 * before a country. RegionList owns the regions, while Regions only points to them.
 */
#include "atlas/towns.h"

#include "foundations/string_helpers.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"

namespace natal {

namespace {

const TCharSet AtSign = CharSet("@");

std::string WithoutBrackets(const std::string& line) {
    std::string name;
    for (char c : line)
        if (c != '[' && c != ']') name += c;
    return name;
}

template <class List>
auto& ItemAt(List& list, std::int32_t index) {
    // The test for negative values comes first, because the cast would turn them into huge
    // indexes.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw EListError::IndexOutOfBounds(index);
    return list[static_cast<std::size_t>(index)];
}

bool IsTownLine(const std::string& line) {
    return !line.empty() && static_cast<unsigned char>(line[0]) >= 4 &&
           line.find("[$COUNTRY=") == std::string::npos;
}

}  // namespace

TRegions::TRegions(const std::string& Name_) : Name(CutTo(Name_, NameLength)) {}
std::unique_ptr<TRegions> TRegions::Create(const std::string& Name) {
    return std::make_unique<TRegions>(Name);
}
TRegions::~TRegions() = default;

PTString::PTString(const std::string& Value_) : Value(Value_) {}
std::unique_ptr<PTString> PTString::Create(const std::string& Value) {
    return std::make_unique<PTString>(Value);
}
PTString::~PTString() = default;

T_Towns::T_Towns(const std::string& Path_)
    // The folder separator is appended as AddBackslash does; a path too long
    // for a short string is not cut.
    : Path(Path_.size() < kShortStringMax ? AddBackslash(Path_) : Path_ + "/") {
    // Created in the body because MFile is declared before Path: in the initializer list it would
    // be built before Path existed.
    MFile = TMultiFile::Create(Path + "towns.nd");
    LoadIndex();
}

std::unique_ptr<T_Towns> T_Towns::Create(const std::string& Path) {
    return std::make_unique<T_Towns>(Path);
}

T_Towns::~T_Towns() = default;

void T_Towns::LoadIndex() {
    TextFileReader file(Path + "towns.ndx");
    std::unique_ptr<TRegions> current;
    while (!file.Eof()) {
        std::string line = file.ReadLine();
        if (line.find("EUROPE") != std::string::npos) line = "Albania";
        if (line.find('[') != std::string::npos) {
            // A region is complete only when the next heading arrives; the last one is stored
            // after the loop. Lines before the first heading belong to no region and are dropped.
            if (current) RegionList.push_back(std::move(current));
            current = TRegions::Create(WithoutBrackets(line));
        } else if (current) {
            current->Lines.push_back(line);
        }
    }
    if (current) RegionList.push_back(std::move(current));
    Regions.clear();
    // The pointers stay valid when RegionList grows, since it moves the owning pointers and not
    // the regions.
    for (const auto& region : RegionList) Regions.push_back({region->Name, region.get()});
}

void T_Towns::SelectRegion(std::int32_t Index) {
    Countries.clear();
    // Countries is already empty when an index out of range raises EListError.
    for (const std::string& line : ItemAt(Regions, Index).Region->Lines)
        Countries.push_back(
            {ExtractWord(1, line, AtSign), PTString::Create(ExtractWord(2, line, AtSign))});
}

void T_Towns::SelectCountry(std::int32_t Index) {
    Towns.clear();
    TimeTable.clear();
    MFile->SeekSection(ItemAt(Countries, Index).Key->GetValue());
    std::string line;
    while (!MFile->SectionEnd()) {
        MFile->ReadLine(line);
        // This line divides the section: towns before it, zone rules after it. Without it the
        // first loop runs to the section's end and TimeTable stays empty.
        if (line == "[$TIME]") break;
        if (IsTownLine(line)) Towns.push_back(line);
    }
    while (!MFile->SectionEnd()) {
        MFile->ReadLine(line);
        TimeTable.push_back(line);
    }
}

}  // namespace natal
