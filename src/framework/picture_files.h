#pragma once
// The chart pictures in the picture folder (names as `IsPictureName` says) and
// their removal once they are old. A page removes its own pictures when it
// shows them no more and when its session ends, so the old ones are mostly
// what a server that did not stop cleanly left behind, and pictures of the
// former name form.

#include <chrono>
#include <string>
#include <string_view>

#include "framework/picture_name.h"

namespace natal::framework {

// The picture writer's temporary files: ".picture-" and six more characters.
// One is left behind only when the server stopped while it wrote a picture.
bool IsPartialPictureName(std::string_view name);

// Deletes the regular files of `folder` whose names are picture names (also of
// the former form) or partial-picture names and whose last change is at least
// `max_age` before `now`; other files, links and folders are left alone.
// Returns the number deleted; a missing folder is none.
int RemoveOldPictures(const std::string& folder, std::chrono::system_clock::duration max_age,
                      std::chrono::system_clock::time_point now);

}  // namespace natal::framework
