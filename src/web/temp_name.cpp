#include "web/temp_name.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "foundations/number_text.h"
#include "framework/picture_name.h"
#include "framework/random_token.h"
#include "platform/gif_writer.h"
#include "platform/jpeg_writer.h"
#include "platform/picture_file.h"
#include "rtl/clock.h"
#include "rtl/errors.h"
#include "web/page_calc_lock.h"

namespace natal {

namespace {

inline constexpr const char* PicturePrefix = "nat_ch_";
// A fresh name is taken by a file first only when someone writes files of
// guessed names into the folder: a few tries, then the picture is not saved.
inline constexpr int NameTries = 4;

// The running number of the pictures this process has named.
std::atomic<std::uint64_t> PictureNumber{0};

}  // namespace

std::string PictureFileName(int Month, int Day, const std::string& Prefix, std::uint64_t Number,
                            const std::string& Token, const std::string& Extension) {
    return IntToShortStr(Month) + "_" + IntToShortStr(Day) + "_" + Prefix + std::to_string(Number) +
           "_" + Token + Extension;
}

std::string MakeTempName(const std::string& Prefix, const std::string& Extension) {
    const LocalDateTime today = Now();
    return PictureFileName(today.Month, today.Day, Prefix, PictureNumber.fetch_add(1),
                           framework::NewPictureToken(), Extension);
}

std::function<void(const std::string& Path)> PicturePublishHook;

TPictureName::TPictureName(std::string Folder, TPictureKind Kind)
    : folder_(std::move(Folder)), kind_(Kind) {}

void TPictureName::ChooseNext() {
    if (chosen_ == NameTries)
        throw EInOutError("The chart picture could not be saved under a name of its own.");
    ++chosen_;
    name_ = MakeTempName(PicturePrefix, kind_ == TPictureKind::Gif ? ".gif" : ".jpg");
}

bool TPictureName::Publish(const std::vector<std::uint8_t>& Bytes) {
    return platform::PublishFile(folder_ + name_, Bytes) == platform::PublishResult::Published;
}

TPictureName ChoosePictureName(const std::string& Folder, TPictureKind Kind) {
    TPictureName name(Folder, Kind);
    name.ChooseNext();
    return name;
}

std::string PublishPicture(TPictureName& Name, const TBitmap& Bitmap) {
    const bool gif = Name.Kind() == TPictureKind::Gif;
    // Conversion failures of either encoder go on as they are.
    const std::vector<std::uint8_t> bytes =
        gif ? platform::EncodeGif(Bitmap) : platform::EncodeJpeg(Bitmap);
    for (;;) {
        const std::string name = Name.Name();
        if (PicturePublishHook) PicturePublishHook(Name.Path());
        try {
            if (Name.Publish(bytes)) return name;
        } catch (const EInOutError&) {
            if (gif) return name;  // a GIF write failure is not reported
            throw;
        }
        std::lock_guard lock(PageCalcLock);
        Name.ChooseNext();
    }
}

void RemovePicture(const std::string& Folder, const std::string& Name) {
    if (!framework::IsPictureName(Name)) return;
    std::error_code ignored;
    std::filesystem::remove(Folder + Name, ignored);
}

}  // namespace natal
