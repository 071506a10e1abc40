/*
 * Sweeps one folder: an entry is unlinked only after passing the name, file type and age tests in
 * turn.
 */
#include "framework/picture_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace natal::framework {

bool IsPartialPictureName(std::string_view name) {
    return name.size() == 15 && name.substr(0, 9) == ".picture-";
}

int RemoveOldPictures(const std::string& folder, std::chrono::system_clock::duration max_age,
                      std::chrono::system_clock::time_point now) {
    int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0) return 0;
    // closedir closes the descriptor its listing was made from, so the listing gets a duplicate
    // and folder_fd stays usable for fstatat and unlinkat.
    DIR* listing = fdopendir(dup(folder_fd));
    if (!listing) {
        close(folder_fd);
        return 0;
    }
    // With now at 1000 s and max_age 600 s the limit is 400: a file changed at 400 goes, one
    // changed at 401 stays.
    auto limit = std::chrono::system_clock::to_time_t(now - max_age);
    int removed = 0;
    while (dirent* entry = readdir(listing)) {
        if (!IsPictureName(entry->d_name) && !IsFormerPictureName(entry->d_name) &&
            !IsPartialPictureName(entry->d_name))
            continue;
        struct stat info;
        if (fstatat(folder_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_mtime > limit) continue;
        if (unlinkat(folder_fd, entry->d_name, 0) == 0) ++removed;
    }
    closedir(listing);
    close(folder_fd);
    return removed;
}

}  // namespace natal::framework
