#pragma once
// Reads a Tangram register file: every "world" element appends a world, every "map" element
// appends a map to the world appended last. Nesting, end tags and text play no part.
#include <string>

#include "engine/platform/XmlReader.h"

class TangramDB;

class TangramRegParser {
public:
    /// A parser that appends to `tangramRegister`.
    explicit TangramRegParser(TangramDB& tangramRegister);

    /// Handlers for the engine's XML reader, bound to this parser (which must outlive them).
    engine::XmlHandlers handlers();
    /// One element start: appends a world or a map; other elements are ignored.
    void startElement(const std::string& name, const engine::XmlAttributes& attributes);
    /// Parses a whole register text; false when it is malformed (what came before is kept).
    bool parse(const std::string& text);

private:
    TangramDB& tangramRegister_;
};
