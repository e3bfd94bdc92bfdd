#pragma once
// A small generated sprite sheet for the render tests (64 x 64 pixels):
//   "red.png"   16x16 red at (0,0)          "green.png" 16x16 green at (16,0)
//   "white.png" 16x16 white at (32,16)
//   "rot.png"   32x16 upright, stored turned clockwise at (0,16): its left half red, right half
//   green "trim.png"  8x8 blue at (48,0), trimmed from 16x16 with offset (4,-4): the bottom-right
//   quarter
#include <string>

namespace rendertest {

constexpr const char* SHEET_PLIST = "test-sheet.plist";
constexpr const char* SHEET_PNG = "test-sheet.png";

/// Writes the sheet's PNG and plist into the fixture folder (once) and loads its frames.
void loadTestSheet();
/// The plist text of the sheet (tests of the parser use it too).
std::string testSheetPlist();

}  // namespace rendertest
