#include "web/temp_name.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "foundations/number_text.h"
#include "platform/gif_writer.h"
#include "platform/jpeg_writer.h"
#include "platform/picture_file.h"
#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/random.h"
#include "web/page_calc_lock.h"

namespace natal {

namespace {

inline constexpr const char* PicturePrefix = "nat_ch_";
inline constexpr int RandomNameDraws = 20;

bool Exists(const std::string& Path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(Path, error));
}

// The paths of the names chosen by calculations whose files are not yet
// published.
std::mutex HeldMutex;
std::set<std::string> HeldPaths;

bool Hold(const std::string& Path) {
    std::lock_guard lock(HeldMutex);
    return HeldPaths.insert(Path).second;
}

void Unhold(const std::string& Path) {
    std::lock_guard lock(HeldMutex);
    HeldPaths.erase(Path);
}

}  // namespace

std::string PictureFileName(int Month, int Day, const std::string& Prefix, std::int32_t Number,
                            const std::string& Extension) {
    return IntToShortStr(Month) + "_" + IntToShortStr(Day) + "_" + Prefix + IntToShortStr(Number) +
           Extension;
}

std::string MakeTempName(const std::string& Prefix, const std::string& Extension) {
    const LocalDateTime today = Now();
    return PictureFileName(today.Month, today.Day, Prefix, Random(PictureNumbers), Extension);
}

std::function<void(const std::string& Path)> PicturePublishHook;

TPictureName::TPictureName(std::string Folder, TPictureKind Kind)
    : folder_(std::move(Folder)), kind_(Kind) {}

TPictureName::TPictureName(TPictureName&& Other) noexcept
    : folder_(std::move(Other.folder_)),
      kind_(Other.kind_),
      name_(std::move(Other.name_)),
      draws_(Other.draws_),
      next_(Other.next_) {
    Other.name_.clear();
}

TPictureName::~TPictureName() { Release(); }

void TPictureName::Release() {
    if (name_.empty()) return;
    Unhold(folder_ + name_);
    name_.clear();
}

void TPictureName::ChooseNext() {
    Release();
    const std::string extension = kind_ == TPictureKind::Gif ? ".gif" : ".jpg";
    // A name in use is passed over before anything is encoded; the exclusive
    // publishing still settles a race with another process for the same name.
    auto take = [&](std::string candidate) {
        const std::string path = folder_ + candidate;
        if (Exists(path) || !Hold(path)) return false;
        name_ = std::move(candidate);
        return true;
    };
    while (draws_ < RandomNameDraws) {
        ++draws_;
        if (take(MakeTempName(PicturePrefix, extension))) return;
    }
    const LocalDateTime today = Now();
    while (next_ < PictureNumbers)
        if (take(PictureFileName(today.Month, today.Day, PicturePrefix, next_++, extension)))
            return;
    throw EInOutError("No picture name is free today; the chart picture was not saved.");
}

bool TPictureName::Publish(const std::vector<std::uint8_t>& Bytes) {
    const bool published =
        platform::PublishFile(folder_ + name_, Bytes) == platform::PublishResult::Published;
    Release();
    return published;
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

}  // namespace natal
