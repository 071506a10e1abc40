// chartdump: prints one computed chart as JSON. Bad arguments: usage, status 2.

#include <cstdio>
#include <exception>
#include <iostream>

#include "chart_dump.h"

int main(int argc, char** argv) {
    using namespace natal::chartdump;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseOptions(args, error);
    if (!options) {
        std::cerr << "chartdump: " << error << "\n" << UsageText();
        return 2;
    }
    try {
        natal::TChartData chart{};
        natal::TAsp_List aspects;
        ComputeAsPage(*options, chart, aspects);
        std::cout << ChartJson(chart, aspects) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "chartdump: the computation failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
