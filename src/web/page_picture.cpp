// The road of a calculation's picture: drawn and named while the page lock
// holds the shared settings and drawing context still, then encoded and
// written with the lock free, since that touches only the calculation's own
// bitmap. The handler returns (and the page is answered) once the file is in
// place. A page keeps only its latest picture of each kind in the folder.
#include "web/installation.h"
#include "web/main_form.h"

namespace natal {

TPagePicture TformMain::DrawAndNamePicture(int Size, TPictureKind Kind) {
    platform::Bitmap bitmap = DrawPagePicture(Size);
    return TPagePicture{std::move(bitmap), ChoosePictureName(Installation.PictureDir, Kind)};
}

void TformMain::ShowPicture(TPagePicture& Picture) {
    const std::string name = PublishPicture(Picture.Name, Picture.Bitmap);
    IWImageFile1.URL = Installation.PictureUrl + name;
    IWImageFile1.Invalidate();
    std::string& last = Picture.Name.Kind() == TPictureKind::Gif ? LastGifName : LastJpegName;
    RemovePicture(Installation.PictureDir, last);
    last = name;
}

void TformMain::RemovePictures() {
    for (std::string* last : {&LastGifName, &LastJpegName}) {
        RemovePicture(Installation.PictureDir, *last);
        last->clear();
    }
}

}  // namespace natal
