#pragma once
// chartdump's picture: the options --picture FILE, --size 450|600|900,
// --style NAME, --palette NAME and --data DIR, and the drawing of the computed
// chart as "Calculate!" draws it, saved as a GIF file.

#include <optional>
#include <string>
#include <vector>

#include "chart/aspect_list.h"
#include "chart_dump.h"
#include "foundations/chart_records.h"

namespace natal::chartdump {

struct PictureOptions {
    std::string File;                // the GIF file (its extension becomes ".gif")
    int Size = 600;                  // the page's picture sizes: 450, 600 or 900
    std::string Style = "American";  // one of the page's wheel-style texts
    std::string Palette = "green";   // one of the page's palette texts
    std::string DataDir = "data/";   // the folder of the style and palette files
    std::string LayoutFile;          // where the record of what was drawn goes (empty: none)
};

// Takes the picture options and their values out of Args, leaving the rest
// for ParseOptions. nullopt when there is no --picture (the other picture
// options are then refused). On a bad value or a missing --picture with other
// picture options, Error is set (and nullopt returned).
std::optional<PictureOptions> TakePictureOptions(std::vector<std::string>& Args,
                                                 std::string& Error);

std::string PictureUsageText();

// Loads the style and palette as the page does, draws Chart (with its
// aspect list) into a white square of the chosen size as "Calculate!" draws
// it, and saves it as GIF. Returns false (Error set) when the file cannot be
// written; a failure of the drawing itself throws.
bool SavePicture(const PictureOptions& Picture, const Options& Opt, const TChartData& Chart,
                 TAsp_List& Aspects, std::string& Error);

}  // namespace natal::chartdump
