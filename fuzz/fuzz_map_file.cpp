// Tangram map files: the reader, then the whole loader (pieces, outline, physics bodies) over
// whatever the reader accepts. Piece images need a GPU and are left out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramMapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TangramMapFile file = TangramMapFile::parse(text);
    // The reader promises all or nothing.
    if (file.code != TangramMapFile::OK && (!file.pieces.empty() || !file.outlines.empty())) {
        __builtin_trap();
    }

    TangramMap* map = TangramMap::create();
    map->retain();
    map->setImagesEnabled(false);
    const int code = map->loadFromText(text);
    if (code == 0) {
        if (map->getMapWidth() < 1 || map->getMapHeight() < 1) {
            __builtin_trap();
        }
        map->tilesPerLine();
    }
    map->cleanUpMap();
    map->release();
    engine::AutoreleasePool::instance().drain();
    return 0;
}
