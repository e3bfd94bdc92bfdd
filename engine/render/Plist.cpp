/*
 * Turns plist XML into a tree of PlistValue and offers typed lookups on it. parsePlist() feeds the
 * events of parseXml() to a PlistBuilder, which keeps one frame per open element on a stack. When
 * an element ends, its frame is popped and its value moves into the parent, or becomes the root if
 * no parent is left. finish() hands over the root only after a parse without errors.
 */
#include "engine/render/Plist.h"

#include <cstdlib>

#include "engine/platform/XmlReader.h"

namespace engine {
namespace {

PlistValue::Type typeOfElement(const std::string& name) {
    if (name == "dict") {
        return PlistValue::Type::DICT;
    }
    if (name == "array") {
        return PlistValue::Type::ARRAY;
    }
    if (name == "string" || name == "key" || name == "date" || name == "data") {
        return PlistValue::Type::STRING;
    }
    if (name == "integer") {
        return PlistValue::Type::INTEGER;
    }
    if (name == "real") {
        return PlistValue::Type::REAL;
    }
    if (name == "true" || name == "false") {
        return PlistValue::Type::BOOL;
    }
    // An unknown element still becomes a value, of type NONE, and uses up the pending key of its
    // dict.
    return PlistValue::Type::NONE;
}

// Builds the tree while expat walks the document. Keys are collected as the pending key of
// the innermost dict; values attach to the innermost container when their element ends.
class PlistBuilder {
public:
    void start(const std::string& name) {
        if (name == "plist") {
            return;
        }
        Frame frame;
        frame.element = name;
        frame.value.type = typeOfElement(name);
        if (name == "true") {
            frame.value.boolean = true;
        }
        stack_.push_back(std::move(frame));
    }
    void characters(const std::string& text) {
        if (!stack_.empty()) {
            // Appended, since the parser may deliver one element's text in several pieces.
            stack_.back().text += text;
        }
    }
    void end(const std::string& name) {
        if (name == "plist" || stack_.empty()) {
            return;
        }
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        // Containers also gather the whitespace between their children, which is dropped here.
        if (frame.value.type == PlistValue::Type::STRING ||
            frame.value.type == PlistValue::Type::INTEGER ||
            frame.value.type == PlistValue::Type::REAL) {
            frame.value.text = frame.text;
        }
        if (stack_.empty()) {
            if (!haveRoot_) {
                root_ = std::move(frame.value);
                haveRoot_ = true;
            }
            return;
        }
        Frame& parent = stack_.back();
        if (parent.value.type == PlistValue::Type::DICT) {
            if (frame.element == "key") {
                // A key that ends stores its name; the next value takes it and clears hasKey, so
                // each value needs its own key. Of two keys in a row the second wins.
                parent.pendingKey = frame.value.text;
                parent.hasKey = true;
            } else if (parent.hasKey) {
                parent.value.dict.push_back(PlistMember{parent.pendingKey, std::move(frame.value)});
                parent.hasKey = false;
            } else {
                // Only noted here; the walk goes on and finish() reports it.
                malformed_ = true;
            }
        } else if (parent.value.type == PlistValue::Type::ARRAY) {
            parent.value.array.push_back(std::move(frame.value));
        }
    }
    bool finish(PlistValue& out, std::string& error) {
        if (malformed_ || !haveRoot_) {
            error = malformed_ ? "a dict value without a key" : "no value in the plist";
            return false;
        }
        out = std::move(root_);
        return true;
    }

private:
    struct Frame {
        std::string element;
        std::string text;
        std::string pendingKey;
        bool hasKey = false;
        PlistValue value;
    };
    std::vector<Frame> stack_;
    PlistValue root_;
    bool haveRoot_ = false;
    bool malformed_ = false;
};
}  // namespace

const PlistValue* PlistValue::find(const std::string& key) const {
    // Linear search in file order, so the first of duplicate keys wins; the returned pointer is
    // into dict and lasts only until that vector changes.
    for (const auto& [k, v] : dict) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

std::string PlistValue::stringFor(const std::string& key, const std::string& fallback) const {
    const PlistValue* v = find(key);
    // Numbers keep their text but are not strings: an integer member gives the fallback.
    return v && v->type == Type::STRING ? v->text : fallback;
}

bool PlistValue::boolFor(const std::string& key, bool fallback) const {
    const PlistValue* v = find(key);
    return v && v->type == Type::BOOL ? v->boolean : fallback;
}

double PlistValue::numberFor(const std::string& key, double fallback) const {
    const PlistValue* v = find(key);
    // Booleans and containers have no text, so they give the fallback.
    if (!v || v->text.empty()) {
        return fallback;
    }
    char* end = nullptr;
    double value = std::strtod(v->text.c_str(), &end);
    // A leading number is enough: "12px" gives 12, while "px" leaves end at the start and gives
    // the fallback.
    return end == v->text.c_str() ? fallback : value;
}

bool parsePlist(const std::string& xml, PlistValue& root, std::string& error) {
    PlistBuilder builder;
    XmlHandlers handlers;
    handlers.startElement = [&](const std::string& name, const XmlAttributes&) {
        builder.start(name);
    };
    handlers.endElement = [&](const std::string& name) { builder.end(name); };
    handlers.characters = [&](const std::string& text) { builder.characters(text); };
    XmlResult result = parseXml(xml, handlers);
    if (!result.ok) {
        error = result.error;
        return false;
    }
    return builder.finish(root, error);
}

}  // namespace engine
