/*
 * Builds small atlas files on disk for the tests and reads files back. DataFileLines puts a
 * directory in front of the sections, WriteMaskedLines masks lines and passes them on to
 * WriteText, and TempFolder gives the files a place that goes with the object.
 */
#include "atlas_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "atlas/multi_file.h"
#include "foundations/calendar.h"

namespace natal::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "natal-atlas-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so pattern is the real path only after
    // this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineBreak) {
    std::string text;
    for (const std::string& line : lines) text += line + lineBreak;
    return text;
}

void WriteMaskedLines(const std::string& path, const std::vector<std::string>& lines,
                      const std::string& lineBreak) {
    std::vector<std::string> masked;
    // Masking comes before joining, so the line breaks themselves stay unmasked.
    for (const std::string& line : lines) masked.push_back(TMultiFile::MaskLine(line));
    WriteText(path, JoinLines(masked, lineBreak));
}

std::vector<std::string> DataFileLines(const std::vector<FixtureSection>& sections) {
    std::vector<std::string> directory, body;
    for (const FixtureSection& section : sections) {
        // Positions count from 0 over the finished list, directory included, and the end is
        // exclusive: sections A and B of 2 and 3 lines give A@2@4 and B@4@7.
        const size_t start = sections.size() + body.size();
        body.insert(body.end(), section.Lines.begin(), section.Lines.end());
        directory.push_back(section.Key + "@" + std::to_string(start) + "@" +
                            std::to_string(sections.size() + body.size()));
    }
    directory.insert(directory.end(), body.begin(), body.end());
    return directory;
}

double NoonOf(int year, int month, int day) { return CalendarToT(year, month, day, 12.0); }

}  // namespace natal::testing
