/*
 * Writes a node and its descendants as compact JSON by depth-first recursion, with every helper
 * appending to one shared string. Each level passes down whether the nodes above it are visible,
 * so a child can report both its own flag and the combined one. Children are sorted before they
 * are listed, which reorders the live tree's child lists even though the entry point takes a const
 * pointer.
 */
#include "app/NodeTreeDump.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace {

void appendEscaped(std::string& out, const std::string& text) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void appendNumber(std::string& out, float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    out += buf;
}

void appendNode(std::string& out, const engine::Node* node, bool ancestorsShown) {
    const_cast<engine::Node*>(node)->sortAllChildren();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size size = node->getContentSize();
    engine::Rect box =
        node->getNodeToWorldTransform().applyToRect(engine::Rect(0, 0, size.width, size.height));
    // Subtracting the visible origin undoes ScriptRunner::toWorld, so a box can be used directly
    // for script coordinates: with origin (0, 60), world point (100, 160) is written as (100,
    // 100).
    box.origin = box.origin - origin;
    // A visible child of a hidden parent gets "visible" true but "shown" false. Opacity and
    // position play no part in either flag.
    const bool shown = ancestorsShown && node->isVisible();

    out += "{\"type\":";
    appendEscaped(out, nodeTypeName(node));
    out += ",\"tag\":" + std::to_string(node->getTag());
    out += ",\"z\":" + std::to_string(node->getLocalZOrder());
    out += ",\"box\":[";
    appendNumber(out, box.origin.x);
    out += ',';
    appendNumber(out, box.origin.y);
    out += ',';
    appendNumber(out, box.size.width);
    out += ',';
    appendNumber(out, box.size.height);
    out += "],\"visible\":";
    out += node->isVisible() ? "true" : "false";
    out += ",\"shown\":";
    out += shown ? "true" : "false";
    out += ",\"opacity\":" + std::to_string(node->getDisplayedOpacity());
    const engine::Color3B c = node->getDisplayedColor();
    out += ",\"color\":[" + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' +
           std::to_string(c.b) + ']';
    std::string text;
    // The "text" key is left out when the node offers no text, so readers must treat it as
    // optional.
    if (node->inspectText(text)) {
        out += ",\"text\":";
        appendEscaped(out, text);
    }
    out += ",\"children\":[";
    bool first = true;
    for (const engine::Node* child : node->getChildren()) {
        if (!first) out += ',';
        first = false;
        appendNode(out, child, shown);
    }
    out += "]}";
}

}  // namespace

std::string nodeTypeName(const engine::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The name is copied into the string before the demangler's malloc'ed buffer is freed. If
    // demangling fails the mangled name is used, and free accepts the null pointer.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
        name = name.substr(colons + 2);
    return name;
}

// A null root gives the valid JSON value null. Parents of `root` are not consulted: "shown" is
// computed as if everything above it were visible.
std::string dumpNodeTree(const engine::Node* root) {
    std::string out;
    if (!root) return "null";
    // Children are dumped in drawing order, as the player sees them stacked.
    const_cast<engine::Node*>(root)->sortAllChildren();
    appendNode(out, root, true);
    return out;
}
