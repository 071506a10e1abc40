/*
 * Writes a picture under a temporary name, then gives it its final one with a hard link. Every way
 * out after the temporary file is created removes the temporary name. A name already in use is an
 * ordinary result, and other failures go through Fail, which throws.
 */
#include "platform/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "rtl/errors.h"

namespace natal::platform {

namespace {

// The temporary file must share the target's file system, or link() would fail. "a.gif" gives "."
// and "/a.gif" gives "/".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void Fail(const std::string& path, const char* what, int err) {
    throw EInOutError(std::string(what) + " \"" + NameOf(path) + "\": " + std::strerror(err), err);
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

PublishResult PublishFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    struct stat st {};
    // Spares the work when the name is clearly taken; the link below settles a race. lstat also
    // sees a symbolic link whose target is missing.
    if (::lstat(path.c_str(), &st) == 0) return PublishResult::NameTaken;

    std::string temp = FolderOf(path) + "/.picture-XXXXXX";
    // mkostemp fills in the X's within temp, so the later unlink calls use the real name.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail(path, "Cannot create file", errno);
    auto discard = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(path, "Cannot write file", err);
    };
    // mkostemp creates the file with mode 0600, and fchmod is not subject to the umask.
    if (::fchmod(fd, 0644) != 0) discard(errno);
    if (!WriteAll(fd, bytes.data(), bytes.size())) discard(errno);
    // close can report a delayed write error, so it has to succeed before the file gets its public
    // name.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        Fail(path, "Cannot write file", err);
    }
    // link() never replaces an existing name: the exclusive step.
    if (::link(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        if (err == EEXIST) return PublishResult::NameTaken;
        Fail(path, "Cannot create file", err);
    }
    ::unlink(temp.c_str());
    return PublishResult::Published;
}

}  // namespace natal::platform
