/*
 * Reads text through a 64 KB block buffer and writes it through stdio. In the reader, position_
 * marks the next byte of buffer_, and Fill replaces the block only once it is used up, so lines
 * may cross block edges. The writer reports late failures only from Close; its destructor closes
 * the file silently, so call Close to learn of them.
 */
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

// Errors without a case keep their operating-system number.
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
    // On Linux fopen can open a directory for reading and only the read fails, so directories are
    // refused here as "File access denied".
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

TextFileReader::TextFileReader(const std::string& path)
    : path_(path), file_(OpenForReading(path)) {}

TextFileReader::~TextFileReader() {
    if (file_) std::fclose(file_);
}

// Reads the next block of the file into the buffer; false at the end.
bool TextFileReader::Fill() {
    constexpr std::size_t kBlock = 64 * 1024;
    buffer_.resize(kBlock);
    std::size_t got = std::fread(buffer_.data(), 1, kBlock, file_);
    buffer_.resize(got);
    position_ = 0;
    // fread returns 0 both at the end and on failure; ferror tells them apart.
    if (got == 0 && std::ferror(file_)) throw EInOutError("Disk read error", kDiskRead);
    return got > 0;
}

int TextFileReader::Peek() {
    if (position_ >= buffer_.size() && !Fill()) return -1;
    // The cast keeps byte 0xFF at 255, distinct from the -1 that means end of file.
    return static_cast<unsigned char>(buffer_[position_]);
}

bool TextFileReader::Eof() {
    int c = Peek();
    return c < 0 || c == kCtrlZ;
}

std::string TextFileReader::ReadLine() {
    if (Eof()) throw EInOutError("Read beyond end of file", kReadBeyondEnd);
    std::string line;
    for (;;) {
        // The file ended without a line break, so what was gathered is the last line.
        if (position_ >= buffer_.size() && !Fill()) return line;
        // Take the run of ordinary bytes at once.
        std::size_t start = position_;
        while (position_ < buffer_.size()) {
            char c = buffer_[position_];
            if (c == '\n' || c == '\r' || c == static_cast<char>(kCtrlZ)) break;
            ++position_;
        }
        line.append(buffer_, start, position_ - start);
        // The run reached the block's edge; the line goes on in the next block.
        if (position_ >= buffer_.size()) continue;
        char c = buffer_[position_];
        if (c == static_cast<char>(kCtrlZ)) return line;  // stays: the file's text ends here
        ++position_;
        // Peek may replace the buffer when CR is the block's last byte; the line has already been
        // copied out, and LF is still found.
        if (c == '\r' && Peek() == '\n') ++position_;
        return line;
    }
}

void TextFileReader::Rewind() {
    if (std::fseek(file_, 0, SEEK_SET) != 0) throw EInOutError("Disk read error", kDiskRead);
    // fseek clears the end-of-file mark but not the error mark, which Fill would otherwise see
    // again. Emptying the buffer then forces a fresh read.
    std::clearerr(file_);
    buffer_.clear();
    position_ = 0;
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
    // fclose stands first so that it runs even after a failed flush.
    failed = std::fclose(file_) != 0 || failed;
    // Cleared before the throw, so the destructor does not close the file again and a second Close
    // does nothing.
    file_ = nullptr;
    if (failed) throw EInOutError("Disk write error", kDiskWrite);
}

}  // namespace natal
