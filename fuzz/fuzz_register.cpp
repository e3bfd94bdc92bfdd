// The Tangram register reader: worlds and maps from arbitrary XML.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramRegParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TangramDB::destroyInstance();
    TangramRegParser parser(*TangramDB::getInstance());
    parser.parse(text);
    TangramDB::getInstance()->getActiveMap();
    // The end of a frame: maps the register did not keep are freed here.
    engine::AutoreleasePool::instance().drain();
    return 0;
}
