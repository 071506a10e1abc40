#include "rtl/text_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "rtl/errors.h"

namespace natal {

namespace {

constexpr int kCtrlZ = 0x1A;

// Error codes of the platform's input/output errors.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kReadBeyondEnd = 38;
constexpr int kDiskRead = 100;
constexpr int kDiskWrite = 101;

int InOutCode(int osError) {
    switch (osError) {
        case ENOENT: return kFileNotFound;
        case ENOTDIR: return kPathNotFound;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS: return kAccessDenied;
        default: return osError;
    }
}

[[noreturn]] void RaiseOpenError(int osError) {
    throw EInOutError(InOutMessage(osError), InOutCode(osError));
}

std::FILE* OpenForReading(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) RaiseOpenError(EISDIR);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) RaiseOpenError(errno);
    return file;
}

}  // namespace

std::string InOutMessage(int osError) {
    switch (InOutCode(osError)) {
        case kFileNotFound: return "File not found";
        case kPathNotFound: return "Path not found";
        case kAccessDenied: return "File access denied";
        default: return "I/O error " + std::to_string(osError);
    }
}

TextFileReader::TextFileReader(const std::string& path) : path_(path), file_(OpenForReading(path)) {}

TextFileReader::~TextFileReader() {
    if (file_) std::fclose(file_);
}

int TextFileReader::Peek() {
    int c = std::getc(file_);
    if (c == EOF) {
        if (std::ferror(file_)) throw EInOutError("Disk read error", kDiskRead);
        return EOF;
    }
    std::ungetc(c, file_);
    return c;
}

bool TextFileReader::Eof() {
    int c = Peek();
    return c == EOF || c == kCtrlZ;
}

std::string TextFileReader::ReadLine() {
    if (Eof()) throw EInOutError("Read beyond end of file", kReadBeyondEnd);
    std::string line;
    for (;;) {
        int c = std::getc(file_);
        if (c == EOF) {
            if (std::ferror(file_)) throw EInOutError("Disk read error", kDiskRead);
            return line;
        }
        if (c == kCtrlZ) {
            std::ungetc(c, file_);
            return line;
        }
        if (c == '\n') return line;
        if (c == '\r') {
            if (Peek() == '\n') std::getc(file_);
            return line;
        }
        line.push_back(static_cast<char>(c));
    }
}

void TextFileReader::Rewind() {
    std::rewind(file_);
}

TextFileWriter::TextFileWriter(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) RaiseOpenError(errno);
}

TextFileWriter::~TextFileWriter() {
    if (file_) std::fclose(file_);
}

void TextFileWriter::Write(std::string_view text) {
    if (!file_) throw EInOutError("File not open", 103);
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        throw EInOutError("Disk write error", kDiskWrite);
}

void TextFileWriter::WriteLine(std::string_view text) {
    Write(text);
    Write("\n");
}

void TextFileWriter::Close() {
    if (!file_) return;
    bool failed = std::fflush(file_) != 0 || std::ferror(file_);
    failed = std::fclose(file_) != 0 || failed;
    file_ = nullptr;
    if (failed) throw EInOutError("Disk write error", kDiskWrite);
}

}  // namespace natal
