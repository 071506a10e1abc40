#pragma once
// The chart pictures in the picture folder: names month "_" day "_nat_ch_"
// number ".gif" or ".jpg", and their removal once they are old.

#include <chrono>
#include <string>
#include <string_view>

#include "framework/picture_name.h"

namespace natal::framework {

// The picture writer's temporary files: ".picture-" and six more characters.
// One is left behind only when the server stopped while it wrote a picture.
bool IsPartialPictureName(std::string_view name);

// Deletes the regular files of `folder` whose names are picture names or
// partial-picture names and whose last change is at least `max_age` before
// `now`; other files, links and folders are left alone. Returns the number
// deleted; a missing folder is none.
int RemoveOldPictures(const std::string& folder, std::chrono::system_clock::duration max_age,
                      std::chrono::system_clock::time_point now);

}  // namespace natal::framework
