#pragma once
// Names of the chart pictures: month "_" day "_" prefix, the process's running
// number of pictures, "_", 32 hex digits of the system's random source and the
// extension. Only whoever was sent a picture's address can fetch it, and the
// names never run out. Also the saving of a picture under its name (chosen
// while the page lock is held, encoded and written after it) and the removal
// of a page's pictures that it shows no more.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/picture.h"

namespace natal {

// Today's month and day without leading zeros, then Prefix, the next running
// number, "_", a fresh token and Extension:
// "10_1_nat_ch_4711_3f9c0d2e6a41b8577c0e9d1f2a3b4c5d.gif".
std::string MakeTempName(const std::string& Prefix, const std::string& Extension);

// The same name for a given number and token.
std::string PictureFileName(int Month, int Day, const std::string& Prefix, std::uint64_t Number,
                            const std::string& Token, const std::string& Extension);

enum class TPictureKind { Gif, Jpeg };

// A picture name chosen for one calculation, from its choice until the
// calculation's file is published under it.
class TPictureName {
public:
    TPictureName(std::string Folder, TPictureKind Kind);

    const std::string& Name() const { return name_; }
    std::string Path() const { return folder_ + name_; }
    TPictureKind Kind() const { return kind_; }

    // A new name; after a few names that files had taken first, the failure
    // is raised.
    void ChooseNext();
    // The bytes under the name: false when a file took the name first.
    bool Publish(const std::vector<std::uint8_t>& Bytes);

private:
    std::string folder_;
    TPictureKind kind_;
    std::string name_;
    int chosen_ = 0;  // names chosen so far
};

// Under PageCalcLock: the name the bitmap will be published under.
TPictureName ChoosePictureName(const std::string& Folder, TPictureKind Kind);

// After PageCalcLock: encodes the calculation's own bitmap and publishes it
// under the chosen name; in the rare case that a file took that name in
// between, the next one is chosen under PageCalcLock again. Returns the name
// of the file. A GIF that cannot be written is not reported (the name is
// returned all the same); a JPEG that cannot be written raises its failure.
std::string PublishPicture(TPictureName& Name, const TBitmap& Bitmap);

// Removes the picture Name from Folder (a page's picture that it shows no
// more); a name that is not a picture name, or a file already gone, is left.
void RemovePicture(const std::string& Folder, const std::string& Name);

// Called with the path of each try, once the picture is encoded and before its
// file is written; empty but in tests, which see the moment through it.
extern std::function<void(const std::string& Path)> PicturePublishHook;

}  // namespace natal
