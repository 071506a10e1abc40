/*
 * Reads one section at a time from the masked file. The constructor collects directory lines up to
 * the first data mark; SeekSection finds a key among them, reopens the file and skips to the
 * section, and ReadLine then delivers lines until CurLine reaches EndLine. linesConsumed_ records
 * the place in the file, so that EnsureOpen can return to it after the handle was given up.
 */
#include "atlas/multi_file.h"

#include "foundations/string_helpers.h"
#include "rtl/errors.h"

namespace natal {

namespace {

const std::string SectionDataMark = "[$";

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

TMultiFile::TMultiFile(const std::string& FileName_) : FileName(FileName_) {
    TextFileReader file(FileName);
    while (!file.Eof()) {
        std::string line = file.ReadLine();
        ++linesConsumed_;
        const std::string plain = MaskLine(line);
        if (StartsWith(plain, SectionDataMark)) break;
        // A mark further inside the line does not end the directory; that line is just not kept as
        // an entry.
        if (plain.find(SectionDataMark) == std::string::npos) Index.push_back(std::move(line));
    }
    CurLine = -1;
}

std::unique_ptr<TMultiFile> TMultiFile::Create(const std::string& FileName) {
    return std::make_unique<TMultiFile>(FileName);
}

TMultiFile::~TMultiFile() = default;

void TMultiFile::SeekSection(const std::string& Key) {
    // Both masks start at position 1, so the masked key can be compared with the still masked
    // entries. The "@" keeps key "AB" from matching "ABC@".
    const std::string maskedPrefix = MaskLine(Key + "@");
    for (const std::string& entry : Index) {
        if (!StartsWith(entry, maskedPrefix)) continue;
        // The separators are those of the unmasked text.
        const std::string plain = MaskLine(entry);
        const TCharSet at = CharSet("@");
        std::int32_t start = 0;
        if (!StrToIntOK(ExtractWord(2, plain, at), start)) start = 0;
        std::int32_t end = 0;
        const std::string endText = ExtractWord(3, plain, at);
        if (!StrToIntOK(endText, end))
            throw EConvertError("'" + endText + "' is not a valid integer value");

        DataFile = std::make_unique<TextFileReader>(FileName);
        linesConsumed_ = 0;
        // Start counts the lines to skip: 10@12 delivers the eleventh and twelfth lines.
        for (std::int32_t i = 0; i < start; ++i) {
            DataFile->ReadLine();
            ++linesConsumed_;
        }
        CurLine = start;
        EndLine = end;
        if (SectionEnd()) DataFile.reset();
        return;
    }
    // Makes SectionEnd true, so an unknown key reads as an empty section.
    CurLine = EndLine;
}

void TMultiFile::EnsureOpen() {
    if (DataFile) return;
    DataFile = std::make_unique<TextFileReader>(FileName);
    for (std::int64_t i = 0; i < linesConsumed_; ++i) DataFile->ReadLine();
}

void TMultiFile::ReadLine(std::string& Line) {
    EnsureOpen();
    Line = MaskLine(DataFile->ReadLine());
    ++linesConsumed_;
    ++CurLine;
    // The section is read: give the file handle back until the next one.
    if (SectionEnd()) DataFile.reset();
}

bool TMultiFile::SectionEnd() const { return CurLine >= EndLine; }

}  // namespace natal
