#pragma once
// Publishing a picture file in a folder that a web server serves: the bytes go
// to a temporary file of the same folder, which then takes the final name only
// if no file of that name exists, so a half-written or another visitor's
// picture is never overwritten or served. Files are readable by all (0644).

#include <cstdint>
#include <string>
#include <vector>

namespace natal::platform {

enum class PublishResult {
    Published,
    NameTaken,  // a file of that name exists; nothing was written
};

// Writes the bytes under path; failures (no folder, no right, disk full) throw
// natal::EInOutError naming the file, not its folder.
PublishResult PublishFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace natal::platform
