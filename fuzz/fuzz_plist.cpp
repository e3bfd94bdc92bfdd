// Sprite-sheet frame indexes (plist XML).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/SpriteSheetIndex.h"

// Runs the same bytes through the index parser and the number reader; results go unchecked, so
// only a crash or hang shows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::SpriteSheetIndex index;
    std::string error;
    engine::SpriteSheetIndex::parse(text, index, error);
    float values[4];
    // The count must not exceed the length of `values`.
    engine::parseBracedNumbers(text, values, 4);
    return 0;
}
