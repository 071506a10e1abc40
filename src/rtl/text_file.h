#pragma once
// Line-by-line text files of one-byte characters, read as the platform's text
// files read them: a line ends at LF, CR LF or a lone CR; a Ctrl-Z byte ends
// the file's text. Failures raise EInOutError with the platform's messages.

#include <cstdio>
#include <string>
#include <string_view>

namespace natal {

class TextFileReader {
public:
    // Opens the file; a missing file raises EInOutError "File not found".
    explicit TextFileReader(const std::string& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // True when no further line can be read.
    bool Eof();
    // The next line without its line break; past the end EInOutError
    // "Read beyond end of file".
    std::string ReadLine();
    // Starts again at the beginning of the file.
    void Rewind();
    const std::string& Path() const { return path_; }

private:
    // The next byte without taking it, or -1 at the end of the file.
    int Peek();
    bool Fill();
    std::string path_;
    std::FILE* file_ = nullptr;
    std::string buffer_;
    std::size_t position_ = 0;
};

class TextFileWriter {
public:
    // Creates or empties the file; failures raise EInOutError.
    explicit TextFileWriter(const std::string& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void Write(std::string_view text);
    // The text followed by a line break (LF).
    void WriteLine(std::string_view text);
    // Flushes and closes; a write failure raises EInOutError.
    void Close();

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

// The platform's message for an operating-system error of opening a file.
std::string InOutMessage(int osError);

}  // namespace natal
