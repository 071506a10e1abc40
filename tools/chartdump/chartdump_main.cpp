// chartdump: prints one computed chart as JSON and, with --picture, draws it
// as "Calculate!" does and saves it as GIF. Bad arguments: usage, status 2.

#include <cstdio>
#include <exception>
#include <iostream>

#include "chart_dump.h"
#include "picture_option.h"

int main(int argc, char** argv) {
    using namespace natal::chartdump;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto picture = TakePictureOptions(args, error);
    const auto options = error.empty() ? ParseOptions(args, error) : std::nullopt;
    if (!options) {
        std::cerr << "chartdump: " << error << "\n" << UsageText() << PictureUsageText();
        return 2;
    }
    try {
        natal::TChartData chart{};
        natal::TAsp_List aspects;
        ComputeAsPage(*options, chart, aspects);
        if (picture && !SavePicture(*picture, *options, chart, aspects, error)) {
            std::cerr << "chartdump: " << error << "\n";
            return 1;
        }
        std::cout << ChartJson(chart, aspects) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "chartdump: the computation failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
