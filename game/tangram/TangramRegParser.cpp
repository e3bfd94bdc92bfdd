/*
 * Fills the tangram register from XML text. parse runs the XML reader with a single start-element
 * callback, which appends worlds to the register and puts maps into the world appended last. The
 * order of elements therefore decides where a map belongs.
 */
#include "game/tangram/TangramRegParser.h"

#include "engine/core/Log.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramWorld.h"

namespace {
constexpr const char* WORLD_ELEMENT = "world";
constexpr const char* MAP_ELEMENT = "map";
constexpr const char* NAME_ATTRIBUTE = "n";
}  // namespace

TangramRegParser::TangramRegParser(TangramDB& tangramRegister)
    : tangramRegister_(tangramRegister) {}

// The callback captures this, so the returned handlers must not be used after the parser is gone.
engine::XmlHandlers TangramRegParser::handlers() {
    engine::XmlHandlers handlers;
    handlers.startElement = [this](const std::string& name,
                                   const engine::XmlAttributes& attributes) {
        startElement(name, attributes);
    };
    return handlers;
}

// Nesting is not checked: a map goes to the register's last world wherever its element stands.
// Elements with other names are ignored.
void TangramRegParser::startElement(const std::string& name,
                                    const engine::XmlAttributes& attributes) {
    const std::string elementName = engine::xmlAttribute(attributes, NAME_ATTRIBUTE);

    if (name == WORLD_ELEMENT) {
        tangramRegister_.appendWorld(TangramWorld::createWorld(elementName));
    } else if (name == MAP_ELEMENT) {
        TangramWorld* world = tangramRegister_.getLastWorld();
        if (!world) {
            engine::logOnce("tangramreg:map-before-world:" + elementName,
                            "register map \"" + elementName + "\" comes before any world");
            return;
        }
        TangramMap* map = TangramMap::create();
        if (!map) {
            return;
        }
        map->setName(elementName);
        world->addMap(map);
    }
}

// Returns whether the XML was read without error. Worlds and maps already added are not taken back
// on failure.
bool TangramRegParser::parse(const std::string& text) {
    const engine::XmlResult result = engine::parseXml(text, handlers());
    return result.ok;
}
