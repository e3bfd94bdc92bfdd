// artpack: build-time art tool.
//   artpack sheet <svg folder> <out folder> <sheet name>   -> <sheet>.png and <sheet>.plist
//   artpack image <file.svg> <out.png> [--pot]              -> one loose image (--pot: sides must
//   be powers of two)
//   artpack icon <file.svg> <out.png> <side>                -> the picture scaled to a square
//   artpack contact <out.png> <font.ttf> <plist or png>...  -> review picture of every frame

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "Image.h"
#include "Plist.h"
#include "Raster.h"
#include "SheetPacker.h"

namespace fs = std::filesystem;
using namespace artpack;

namespace {

// Applied in loadFrame, so sheet frames and loose images get the bleed, while icons, which
// buildIcon rasterizes directly, do not.
constexpr int BLEED_PASSES = 4;

// A power of two has one set bit, so clearing the lowest bit leaves zero: 64 & 63 is 0, but 48 &
// 47 is 32. The v > 0 test is needed because zero would pass the bit test.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

bool loadFrame(const fs::path& svg, Frame& frame) {
    std::string error;
    if (!rasterizeSvg(svg.string(), frame.image, error)) {
        std::fprintf(stderr, "artpack: %s: %s\n", svg.string().c_str(), error.c_str());
        return false;
    }
    bleedColourIntoTransparency(frame.image, BLEED_PASSES);
    // The frame is named after the picture it becomes, without its folder: "ui/star.svg" gives
    // "star.png".
    frame.name = svg.stem().string() + ".png";
    return true;
}

// Rasterizes and packs everything before touching the output folder, so a bad SVG or a set that
// does not fit leaves an earlier sheet as it was.
int buildSheet(const fs::path& srcDir, const fs::path& outDir, const std::string& name) {
    std::error_code ec;
    if (!fs::is_directory(srcDir, ec)) {
        std::fprintf(stderr, "artpack: %s is not a folder of SVG frames\n",
                     srcDir.string().c_str());
        return 1;
    }
    std::vector<fs::path> svgs;
    for (const auto& entry : fs::directory_iterator(srcDir)) {
        if (entry.path().extension() == ".svg") {
            svgs.push_back(entry.path());
        }
    }
    // A directory iterator returns entries in no fixed order. Sorting hands the frames to the
    // packer in the same order on each run.
    std::sort(svgs.begin(), svgs.end());
    std::vector<Frame> frames(svgs.size());
    for (size_t i = 0; i < svgs.size(); ++i) {
        if (!loadFrame(svgs[i], frames[i])) {
            return 1;
        }
    }
    // The frames are moved into the packer; do not read the vector after this call.
    auto sheet = packSheet(std::move(frames));
    if (!sheet) {
        std::fprintf(stderr, "artpack: the frames of %s do not fit on %dx%d\n", name.c_str(),
                     MAX_SHEET_SIDE, MAX_SHEET_SIDE);
        return 1;
    }
    fs::create_directories(outDir);
    if (!writePng(sheet->image, (outDir / (name + ".png")).string())) {
        return 1;
    }
    // The plist names the picture without a folder because both files are written side by side.
    std::ofstream(outDir / (name + ".plist")) << plistText(*sheet, name + ".png");
    return 0;
}

int buildImage(const fs::path& svg, const fs::path& out, bool pot) {
    Frame frame;
    if (!loadFrame(svg, frame)) {
        return 1;
    }
    // The sides are known once the SVG is rasterized, so this check has to follow loadFrame. It
    // comes before the write, so a refused picture produces no file.
    if (pot && !(isPowerOfTwo(frame.image.width) && isPowerOfTwo(frame.image.height))) {
        std::fprintf(stderr,
                     "artpack: %s is drawn with repeating wrap and needs power-of-two sides\n",
                     svg.string().c_str());
        return 1;
    }
    fs::create_directories(out.parent_path());
    return writePng(frame.image, out.string()) ? 0 : 1;
}

int buildIcon(const fs::path& svg, const fs::path& out, const std::string& sideText) {
    char* end = nullptr;
    const long side = std::strtol(sideText.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "64px" leaves end on 'p' and is
    // refused. An empty text yields 0 and fails the lower bound; a number too big for long is
    // clamped and fails the upper one.
    if (*end != '\0' || side < 1 || side > MAX_SHEET_SIDE) {
        std::fprintf(stderr, "artpack: %s is no icon side in pixels\n", sideText.c_str());
        return 1;
    }
    Image image;
    std::string error;
    if (!rasterizeSvgSquare(svg.string(), static_cast<int>(side), image, error)) {
        std::fprintf(stderr, "artpack: %s: %s\n", svg.string().c_str(), error.c_str());
        return 1;
    }
    fs::create_directories(out.parent_path());
    return writePng(image, out.string()) ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: artpack sheet <svg folder> <out folder> <name>\n"
                 "       artpack image <file.svg> <out.png> [--pot]\n"
                 "       artpack icon <file.svg> <out.png> <side>\n"
                 "       artpack contact <out.png> <font.ttf> <plist or png>...\n");
    // Status 2 marks a wrong command line, as against 1 for a job that failed.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "sheet") {
        return buildSheet(args[1], args[2], args[3]);
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == "image") {
        return buildImage(args[1], args[2], args.size() == 4 && args[3] == "--pot");
    }
    if (args.size() == 4 && args[0] == "icon") {
        return buildIcon(args[1], args[2], args[3]);
    }
    if (args.size() >= 4 && args[0] == "contact") {
        // The inputs start at index 3, after the command, the output and the font. The call takes
        // them in the reverse order: inputs, font, output.
        return drawContactSheet({args.begin() + 3, args.end()}, args[2], args[1]) ? 0 : 1;
    }
    return usage();
}
