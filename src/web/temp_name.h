#pragma once
// Names of the chart pictures: month "_" day "_" prefix number extension, from
// today's date and the process-wide pseudo-random generator, and the saving of
// a picture under a name that no other file in the picture folder has.

#include <cstdint>
#include <string>

#include "drawing/picture.h"

namespace natal {

inline constexpr std::int32_t PictureNumbers = 9000;

// Today's month and day without leading zeros, then Prefix, Random(9000) and
// Extension: "10_1_nat_ch_4711.gif".
std::string MakeTempName(const std::string& Prefix, const std::string& Extension);

// The same name for a given number.
std::string PictureFileName(int Month, int Day, const std::string& Prefix, std::int32_t Number,
                            const std::string& Extension);

enum class TPictureKind { Gif, Jpeg };

// Saves the bitmap into Folder under a fresh picture name and returns the name.
// A name in use is never overwritten: a few more names are drawn, then the
// day's numbers are tried in order; when none is free the failure is raised.
// A GIF that cannot be written is not reported (the name is returned all
// the same); a JPEG that cannot be written raises its failure.
std::string SavePicture(const TBitmap& Bitmap, const std::string& Folder, TPictureKind Kind);

}  // namespace natal
