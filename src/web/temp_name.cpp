#include "web/temp_name.h"

#include <filesystem>
#include <system_error>

#include "foundations/number_text.h"
#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/random.h"

namespace natal {

namespace {

inline constexpr const char* PicturePrefix = "nat_ch_";
inline constexpr int RandomNameDraws = 20;

bool Exists(const std::string& Path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(Path, error));
}

TPictureSave Save(const TBitmap& Bitmap, const std::string& Path, TPictureKind Kind) {
    return Kind == TPictureKind::Gif ? SaveBitmapAsGif(Bitmap, Path) : SaveBitmapAsJpeg(Bitmap, Path);
}

}  // namespace

std::string PictureFileName(int Month, int Day, const std::string& Prefix, std::int32_t Number,
                            const std::string& Extension) {
    return IntToShortStr(Month) + "_" + IntToShortStr(Day) + "_" + Prefix + IntToShortStr(Number) + Extension;
}

std::string MakeTempName(const std::string& Prefix, const std::string& Extension) {
    const LocalDateTime today = Now();
    return PictureFileName(today.Month, today.Day, Prefix, Random(PictureNumbers), Extension);
}

std::string SavePicture(const TBitmap& Bitmap, const std::string& Folder, TPictureKind Kind) {
    const std::string extension = Kind == TPictureKind::Gif ? ".gif" : ".jpg";
    for (int draw = 0; draw < RandomNameDraws; ++draw) {
        const std::string name = MakeTempName(PicturePrefix, extension);
        // A name seen in use is passed over before the picture is encoded;
        // the exclusive create still settles a race for the same name.
        if (Exists(Folder + name)) continue;
        if (Save(Bitmap, Folder + name, Kind) != TPictureSave::NameTaken) return name;
    }
    const LocalDateTime today = Now();
    for (std::int32_t number = 0; number < PictureNumbers; ++number) {
        const std::string name = PictureFileName(today.Month, today.Day, PicturePrefix, number, extension);
        if (Exists(Folder + name)) continue;
        if (Save(Bitmap, Folder + name, Kind) != TPictureSave::NameTaken) return name;
    }
    throw EInOutError("No picture name is free today; the chart picture was not saved.");
}

}  // namespace natal
