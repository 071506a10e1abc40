// The bytes of many pictures, to show that a change to the drawing keeps every
// picture byte for byte: "Calculate!" on the page for random birth data over
// every set of points, picture size, wheel style, palette, coordinate type,
// orb and house system, then a step forward (the JPEG). The generator is
// seeded alike before each calculation, so that the randomised glyph
// relaxation draws the same numbers in every run. One line per picture: the
// case number, the kind and a 64-bit FNV-1a digest of the file's bytes; run it
// before and after a change and compare the outputs (`diff`).
//
//   picture_bits [--count N]
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "bits_support.h"
#include "rtl/random.h"
#include "web/installation.h"
#include "web/main_form.h"

namespace {

namespace fs = std::filesystem;
using namespace natal;

using bench::Lcg;

int ItemOf(Lcg& g, const TIWComboBox& Box) { return g.Below(static_cast<int>(Box.Items.size())); }

std::uint64_t DigestOfFile(const fs::path& File) {
    std::ifstream in(File, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bench::Fnv1a fnv;
    for (unsigned char c : bytes) fnv.Add(c);
    return bytes.empty() ? 0 : fnv.hash;
}

// Whole and sixtieth parts as the page types them: "55.07", "4:05".
std::string Sexagesimal(int Whole, int Sixtieths, char Separator) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d%c%02d", Whole, Separator, Sixtieths);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 300;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--count" && i + 1 < argc) {
            count = std::stoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: picture_bits [--count N]\n");
            return 2;
        }
    }
    const fs::path root =
        fs::temp_directory_path() / ("natal_picture_bits." + std::to_string(::getpid()));
    const fs::path pictures = root / "pictures";
    fs::create_directories(pictures);
    Installation.DataDir = (fs::path(__FILE__).parent_path().parent_path() / "data").string() + "/";
    Installation.PictureDir = pictures.string() + "/";
    Installation.PictureUrl = "/exe/Temp/";

    TformMain page;
    page.IWAppFormCreate();
    Lcg g{20070101};
    auto digestOfPicture = [&] {
        const std::string url = page.IWImageFile1.URL;
        const fs::path file = pictures / url.substr(url.rfind('/') + 1);
        const std::uint64_t digest = DigestOfFile(file);
        for (const auto& entry : fs::directory_iterator(pictures)) fs::remove(entry.path());
        return digest;
    };
    for (int n = 0; n < count; ++n) {
        page.IWEdit4.Text = std::to_string(1600 + g.Below(801));
        page.IWComboBox1.ItemIndex = g.Below(12);
        page.IWEdit2.Text = std::to_string(1 + g.Below(28));
        page.IWEdit3.Text = Sexagesimal(g.Below(24), g.Below(60), ':');
        page.IWComboBox8.ItemIndex = g.Below(2);
        page.IWEdit1.Text = Sexagesimal(g.Below(80), g.Below(60), '.');
        page.IWComboBox12.ItemIndex = g.Below(2);
        page.IWEdit6.Text = Sexagesimal(g.Below(180), g.Below(60), '.');
        page.IWComboBox13.ItemIndex = g.Below(2);
        page.IWEdit7.Text = std::to_string(g.Below(12));
        page.IWComboBox14.ItemIndex = g.Below(2);
        page.IWComboBox15.ItemIndex = ItemOf(g, page.IWComboBox15);
        page.IWComboBox5.ItemIndex = ItemOf(g, page.IWComboBox5);
        page.IWComboBox16.ItemIndex = ItemOf(g, page.IWComboBox16);
        page.IWComboBox17.ItemIndex = ItemOf(g, page.IWComboBox17);
        page.IWComboBox18.ItemIndex = ItemOf(g, page.IWComboBox18);
        page.IWComboBox6.ItemIndex = ItemOf(g, page.IWComboBox6);
        page.IWComboBox7.ItemIndex = ItemOf(g, page.IWComboBox7);
        page.IWComboBox10.ItemIndex = ItemOf(g, page.IWComboBox10);
        page.IWComboBox11.ItemIndex = ItemOf(g, page.IWComboBox11);
        page.IWComboBox9.ItemIndex = ItemOf(g, page.IWComboBox9);
        SetRandSeed(static_cast<std::uint32_t>(n));
        try {
            page.IWButton1Click();
        } catch (const std::exception& e) {
            std::printf("%d refused %s\n", n, e.what());
            continue;
        }
        std::printf("%d gif %016" PRIx64 "\n", n, digestOfPicture());
        SetRandSeed(static_cast<std::uint32_t>(n) + 1000000);
        page.IWButton2Click();
        std::printf("%d jpeg %016" PRIx64 "\n", n, digestOfPicture());
    }
    page.IWAppFormDestroy();
    fs::remove_all(root);
    return 0;
}
