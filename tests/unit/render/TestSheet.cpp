/*
 * Builds the small sprite sheet that the render tests draw from, as an image and as plist text
 * describing the same cells. The two are written separately and must agree: moving a filled
 * rectangle means changing its frameEntry line too. loadTestSheet writes both files once per
 * process, then registers the frames on each call.
 */
#include "TestSheet.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/SpriteFrameCache.h"

namespace rendertest {
namespace {
// The frame text holds the upright size even when rotated is true: rot.png says 32x16 though its
// cell is 16x32.
std::string frameEntry(const std::string& name, const std::string& frame, const std::string& offset,
                       bool rotated, const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") +
           "<key>sourceColorRect</key><string>{{0,0},{0,0}}</string><key>sourceSize</key><string>" +
           sourceSize + "</string></dict>";
}
}  // namespace

std::string testSheetPlist() {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
               "version=\"1.0\"><dict><key>frames</key><dict>") +
           frameEntry("red.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
           frameEntry("green.png", "{{16,0},{16,16}}", "{0,0}", false, "{16,16}") +
           frameEntry("white.png", "{{32,16},{16,16}}", "{0,0}", false, "{16,16}") +
           frameEntry("rot.png", "{{0,16},{32,16}}", "{0,0}", true, "{32,16}") +
           frameEntry("trim.png", "{{48,0},{8,8}}", "{4,-4}", false, "{16,16}") +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</"
           "integer><key>textureFileName</key>"
           "<string>test-sheet.png</string><key>size</key><string>{64,64}</string></dict></dict></"
           "plist>";
}

void loadTestSheet() {
    static bool written = [] {
        engine::Image sheet = solidImage(64, 64, 0, 0, 0, 0);
        fillRect(sheet, 0, 0, 16, 16, 255, 0, 0);
        fillRect(sheet, 16, 0, 16, 16, 0, 255, 0);
        fillRect(sheet, 32, 16, 16, 16, 255, 255, 255);
        // A clockwise turn moves the left half to the top, so red fills y 16 to 32 and green y 32
        // to 48.
        fillRect(sheet, 0, 16, 16, 16, 255, 0, 0);  // rot.png: upright left half, now on top
        fillRect(sheet, 0, 32, 16, 16, 0, 255, 0);
        fillRect(sheet, 48, 0, 8, 8, 0, 0, 255);
        writeFixturePng(SHEET_PNG, sheet);
        writeFixtureText(SHEET_PLIST, testSheetPlist());
        return true;
    }();
    (void)written;
    // ASSERT_TRUE returns from the enclosing function, which therefore has to be void.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SHEET_PLIST));
}

}  // namespace rendertest
