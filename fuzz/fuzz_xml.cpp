// The event-driven XML reader over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/XmlReader.h"

// Feeds the input, taken as one string, to the XML parser with all three handlers set. The
// handlers only add to a counter, but doing so reads names, attributes and character data the
// parser hands over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t events = 0;
    engine::XmlHandlers handlers;
    handlers.startElement = [&](const std::string& name, const engine::XmlAttributes& attributes) {
        events += 1 + attributes.size() + engine::xmlAttribute(attributes, "n").size();
    };
    handlers.endElement = [&](const std::string&) { ++events; };
    handlers.characters = [&](const std::string& t) { events += t.size(); };
    engine::parseXml(text, handlers);
    return 0;
}
