#pragma once
// The reader of the masked atlas data file "towns.nd": a section directory
// (lines Key@Start@End) followed by the sections, every line masked
// character by character. The reader hands out one section's lines, unmasked.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rtl/text_file.h"

namespace natal {

class TMultiFile {
public:
    // Opens the file and reads its directory; a missing file raises
    // EInOutError "File not found".
    explicit TMultiFile(const std::string& FileName);
    static std::unique_ptr<TMultiFile> Create(const std::string& FileName);
    ~TMultiFile();  // Destroy
    TMultiFile(const TMultiFile&) = delete;
    TMultiFile& operator=(const TMultiFile&) = delete;

    // Positions the reader before the first line of section Key; a key
    // without a directory entry gives an empty section. An End that is no
    // whole number raises EConvertError.
    void SeekSection(const std::string& Key);
    // The next line of the file, unmasked; past the end of the file
    // EInOutError.
    void ReadLine(std::string& Line);
    // True when the current section has been read to its end.
    bool SectionEnd() const;

    // Masks or unmasks one line: each character is combined by exclusive or
    // with MaskByte of its 1-based position; the length is kept.
    static std::string MaskLine(const std::string& Text);
    // The mask byte of a 1-based position: 1 + (13 * Position + 7) mod 31,
    // always in 1..31, so a masked printable character stays printable and a
    // masked line never holds CR, LF, NUL or Ctrl-Z.
    static std::uint8_t MaskByte(std::size_t Position);

    std::string FileName;
    // The open file. It is open only while a section is being read: the
    // directory is read at creation and the file closed, and each section is
    // read from a fresh opening, so an idle reader holds no file handle.
    std::unique_ptr<TextFileReader> DataFile;
    std::vector<std::string> Index;  // the directory lines, still masked
    std::int32_t CurLine = -1;
    std::int32_t EndLine = 0;

private:
    void EnsureOpen();
    // Lines of the file consumed since its opening, counting those read
    // before an earlier close.
    std::int64_t linesConsumed_ = 0;
};

}  // namespace natal
