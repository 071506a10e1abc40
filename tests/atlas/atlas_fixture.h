#pragma once
// Small atlas folders written by the tests: an index and a masked data file.
#include <string>
#include <vector>

namespace natal::testing {

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void WriteText(const std::string& path, const std::string& text);
std::string ReadBytes(const std::string& path);
// Lines joined with the line break, one after every line.
std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineBreak = "\n");
// Writes every line masked.
void WriteMaskedLines(const std::string& path, const std::vector<std::string>& lines,
                      const std::string& lineBreak = "\n");

// One section of a data file: its key and its lines.
struct FixtureSection {
    std::string Key;
    std::vector<std::string> Lines;
};
// The lines of a data file: the directory of the sections, then the sections.
std::vector<std::string> DataFileLines(const std::vector<FixtureSection>& sections);

// T of noon of a date.
double NoonOf(int year, int month, int day);

}  // namespace natal::testing
