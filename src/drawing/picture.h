#pragma once
// The edge of the chart drawing: saving the finished bitmap as a GIF picture,
// the one routine through which every glyph and label text reaches the canvas,
// and the last-picture name kept in a one-line file.

#include <string>

#include "drawing/draw_context.h"
#include "platform/bitmap.h"

namespace natal {

using TBitmap = platform::Bitmap;

enum class TPictureSave {
    Saved,      // the file was written under its name
    NameTaken,  // a file of that name exists; nothing was written (draw a new name)
    Failed,     // the file could not be written; ignored by the page
};

// Writes Bitmap as a GIF file named FileName with its extension replaced by
// ".gif". The colours are reduced to the 216-colour palette. A failure while
// writing is reported only in the result; a name that already exists is never
// overwritten. A failure while converting the bitmap throws.
TPictureSave SaveBitmapAsGif(const TBitmap& Bitmap, const std::string& FileName);

// The same for a baseline JPEG of quality 95, extension ".jpg"; a failure
// while writing throws EInOutError, a taken name gives NameTaken.
TPictureSave SaveBitmapAsJpeg(const TBitmap& Bitmap, const std::string& FileName);

// Writes Text with its cell's top-left corner at (X, Y) in the canvas's
// current font, colour and background mode.
void GlyphTextOut(TCanvas& Canvas, std::int32_t X, std::int32_t Y, const std::string& Text);

// "Picture.bmp" at start-up, replaced by the first line of PictureName.ini.
extern std::string LastPictureName;

// The folder that holds PictureName.ini (the state folder of the installation);
// empty means the current folder.
extern std::string PictureNameDir;

void LoadPictureName();
void SavePictureName();

}  // namespace natal
