/*
 * Writes a packed sheet's frame index as plist text and reads the frame rectangles back from such
 * text. The reader is a regular expression matched to the writer's layout, not an XML parser, so
 * the two must be changed together.
 */
#include "Plist.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace artpack {

std::string plistText(const Sheet& sheet, const std::string& textureFileName) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<plist version=\"1.0\"><dict>\n"
        << " <key>frames</key><dict>\n";
    for (const Placement& p : sheet.placements) {
        // The frame rectangle has to come first in the frame's dict, since the reader expects it
        // straight after the name.
        out << "  <key>" << p.name << "</key><dict>\n"
            << "   <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << p.width << ","
            << p.height << "}}</string>\n"
            << "   <key>offset</key><string>{0,0}</string>\n"
            << "   <key>rotated</key><false/>\n"
            << "   <key>sourceColorRect</key><string>{{0,0},{" << p.width << "," << p.height
            << "}}</string>\n"
            << "   <key>sourceSize</key><string>{" << p.width << "," << p.height << "}</string>\n";
        // Left out when it would say nothing new: either the whole frame counts as visible or
        // nothing does. A 100 x 50 frame gets the entry only for an area from 1 to 4999.
        if (p.visible.area() > 0 && p.visible.area() < p.width * p.height) {
            out << "   <key>visibleRect</key><string>{{" << p.visible.x << "," << p.visible.y
                << "},{" << p.visible.width << "," << p.visible.height << "}}</string>\n";
        }
        if (!p.clear.empty()) {
            out << "   <key>clearRects</key><string>";
            for (std::size_t i = 0; i < p.clear.size(); ++i) {
                const PixelRect& c = p.clear[i];
                out << (i ? "," : "") << "{{" << c.x << "," << c.y << "},{" << c.width << ","
                    << c.height << "}}";
            }
            out << "</string>\n";
        }
        if (p.opaque.area() > 0) {
            out << "   <key>opaqueRect</key><string>{{" << p.opaque.x << "," << p.opaque.y << "},{"
                << p.opaque.width << "," << p.opaque.height << "}}</string>\n";
        }
        out << "  </dict>\n";
    }
    out << " </dict>\n"
        << " <key>metadata</key><dict><key>format</key><integer>2</integer>\n"
        << "  <key>textureFileName</key><string>" << textureFileName
        << "</string><key>size</key><string>{" << sheet.image.width << "," << sheet.image.height
        << "}</string></dict>\n"
        << "</dict></plist>\n";
    return out.str();
}

std::vector<Placement> readPlistFrames(const std::string& path) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // Matches only names ending in .png, which passes over the outer "frames" key, and only
    // unsigned numbers. An entry menu.png with {{2,2},{60,40}} gives x 2, y 2, width 60, height
    // 40.
    static const std::regex kFrame(
        R"(<key>([^<]+\.png)</key><dict>\s*<key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
    std::vector<Placement> frames;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kFrame);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The opaque, visible and clear parts are left empty even when the plist lists them,
        // because the pattern stops after the frame rectangle.
        frames.push_back(
            {m[1], std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), {}, {}, {}});
    }
    return frames;
}

}  // namespace artpack
