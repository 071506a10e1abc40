#pragma once
// Names of the chart pictures: month "_" day "_" prefix number extension, from
// today's date and the process-wide pseudo-random generator, and the saving of
// a picture under a name that no other file in the picture folder has: the
// name is chosen while the page lock is held, the picture encoded and written
// after it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// A picture name chosen for one calculation, held from its choice until the
// calculation's file is published under it (or given up), so that no other
// calculation of this process chooses it meanwhile.
class TPictureName {
public:
    TPictureName(std::string Folder, TPictureKind Kind);
    TPictureName(TPictureName&& Other) noexcept;
    TPictureName& operator=(TPictureName&&) = delete;
    ~TPictureName();

    const std::string& Name() const { return name_; }
    std::string Path() const { return folder_ + name_; }
    TPictureKind Kind() const { return kind_; }

    // Draws the next candidate and holds it: a few random names, then the
    // day's numbers in order, passing over every name that a file of Folder or
    // another calculation has; when none is left the failure is raised.
    void ChooseNext();
    // The bytes under the held name: false when a file took the name first.
    bool Publish(const std::vector<std::uint8_t>& Bytes);

private:
    void Release();

    std::string folder_;
    TPictureKind kind_;
    std::string name_;       // empty while none is held
    int draws_ = 0;          // random names drawn so far
    std::int32_t next_ = 0;  // the next number of the ordered scan
};

// Under PageCalcLock: the name the bitmap will be published under, drawn from
// the process-wide generator as MakeTempName draws it.
TPictureName ChoosePictureName(const std::string& Folder, TPictureKind Kind);

// After PageCalcLock: encodes the calculation's own bitmap and publishes it
// under the chosen name; in the rare case that another process took that name
// in between, the next one is chosen under PageCalcLock again. Returns the
// name of the file. A GIF that cannot be written is not reported (the name is
// returned all the same); a JPEG that cannot be written raises its failure.
std::string PublishPicture(TPictureName& Name, const TBitmap& Bitmap);

// Called with the path of each try, once the picture is encoded and before its
// file is written; empty but in tests, which see the moment through it.
extern std::function<void(const std::string& Path)> PicturePublishHook;

}  // namespace natal
