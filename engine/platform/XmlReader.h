#pragma once
// Event-driven XML reading over expat: one callback per element start with its attributes,
// plus end and character-data events. Malformed input stops the read and is reported.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

struct XmlHandlers {
    std::function<void(const std::string& name, const XmlAttributes& attributes)> startElement;
    std::function<void(const std::string& name)> endElement;
    std::function<void(const std::string& text)> characters;
};

struct XmlResult {
    bool ok = true;
    std::string error;  ///< expat's message and line when !ok
    int line = 0;
};

/// Parses `text`, calling the handlers as elements open and close. Stops at the first error.
XmlResult parseXml(const std::string& text, const XmlHandlers& handlers);

/// Value of attribute `name`, or `fallback` when absent.
std::string xmlAttribute(const XmlAttributes& attributes, const std::string& name,
                         const std::string& fallback = "");

}  // namespace engine
