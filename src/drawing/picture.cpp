#include "drawing/picture.h"

#include <exception>

#include "foundations/exe_folder.h"
#include "platform/gif_writer.h"
#include "platform/jpeg_writer.h"
#include "platform/picture_file.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"

namespace natal {

std::string LastPictureName = "Picture.bmp";
std::string PictureNameDir;

namespace {

// The file name with its extension replaced, or the extension appended when
// the name has none (a dot in a folder name does not count).
std::string ChangeFileExt(const std::string& FileName, const std::string& Extension) {
    const std::size_t mark = FileName.find_last_of("./\\:");
    if (mark == std::string::npos || FileName[mark] != '.') return FileName + Extension;
    return FileName.substr(0, mark) + Extension;
}

std::string PictureNameFile() {
    const std::string dir = PictureNameDir.empty() ? ExeSubDir("") : PictureNameDir;
    if (dir.empty() || dir.back() == '/') return dir + "PictureName.ini";
    return dir + "/PictureName.ini";
}

TPictureSave Publish(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return platform::PublishFile(path, bytes) == platform::PublishResult::Published
               ? TPictureSave::Saved
               : TPictureSave::NameTaken;
}

}  // namespace

TPictureSave SaveBitmapAsGif(const TBitmap& Bitmap, const std::string& FileName) {
    const std::vector<std::uint8_t> gif = platform::EncodeGif(Bitmap);  // conversion failures throw
    try {
        return Publish(ChangeFileExt(FileName, ".gif"), gif);
    } catch (const EInOutError&) {
        return TPictureSave::Failed;  // a write failure is not reported
    }
}

TPictureSave SaveBitmapAsJpeg(const TBitmap& Bitmap, const std::string& FileName) {
    return Publish(ChangeFileExt(FileName, ".jpg"), platform::EncodeJpeg(Bitmap));
}

void GlyphTextOut(TCanvas& Canvas, std::int32_t X, std::int32_t Y, const std::string& Text) {
    Canvas.TextOut(X, Y, Text);
}

void LoadPictureName() {
    LastPictureName = "Picture.bmp";
    try {
        TextFileReader file(PictureNameFile());
        LastPictureName = file.Eof() ? std::string() : file.ReadLine();
    } catch (const std::exception&) {
        // No file, or no right to read it: the name stays.
    }
}

void SavePictureName() {
    try {
        TextFileWriter file(PictureNameFile());
        file.WriteLine(LastPictureName);
        file.Close();
    } catch (const std::exception&) {
        // Not reported.
    }
    LastPictureName.clear();
}

}  // namespace natal
