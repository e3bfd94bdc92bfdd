/*
 * Feeds a whole XML string to expat and passes what it finds to the caller's handlers as start,
 * end and text events. parseXml() owns the parser and shares one ParseContext with the C callbacks
 * through expat's user data pointer. Character pieces collect in that context until the next tag,
 * so `<a>x<b/>y</a>` yields start a, text x, start b, end b, text y, end a. The first expat error
 * or throwing handler ends the run and becomes the returned XmlResult.
 */
#include "engine/platform/XmlReader.h"

#include <expat.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

// expat takes an int length; large inputs are fed in pieces.
constexpr size_t FEED_CHUNK = 1 << 20;

/// State shared with the expat callbacks. Text between two tags is gathered and delivered
/// as one `characters` event, whatever pieces expat splits it into.
struct ParseContext {
    XML_Parser parser = nullptr;
    const XmlHandlers* handlers = nullptr;
    std::string pendingText;
    // Once set, guarded() runs nothing more, so no handler is called after one has thrown.
    bool handlerFailed = false;
};

void flushText(ParseContext& context) {
    if (context.pendingText.empty()) {
        return;
    }
    // The text is moved out before the handler runs, so it is delivered once and the buffer is
    // already empty if the handler throws. With no characters handler the text is dropped here.
    std::string text;
    text.swap(context.pendingText);
    if (context.handlers->characters) {
        context.handlers->characters(text);
    }
}

// A handler that throws must not unwind through expat's C frames: stop the parse instead.
template <typename Fn>
void guarded(ParseContext& context, Fn&& fn) {
    if (context.handlerFailed) {
        return;
    }
    try {
        fn();
    } catch (...) {
        context.handlerFailed = true;
        XML_StopParser(context.parser, XML_FALSE);
    }
}

void XMLCALL onStart(void* userData, const XML_Char* name, const XML_Char** attributes) {
    auto& context = *static_cast<ParseContext*>(userData);
    guarded(context, [&] {
        // Text gathered before this tag belongs ahead of it, so it goes out first; onEnd() keeps
        // the same order.
        flushText(context);
        if (!context.handlers->startElement) {
            return;
        }
        XmlAttributes list;
        // expat passes names and values alternately in one array that ends with a null pointer,
        // hence the step of two.
        for (const XML_Char** a = attributes; a && a[0] && a[1]; a += 2) {
            list.emplace_back(a[0], a[1]);
        }
        context.handlers->startElement(name, list);
    });
}

void XMLCALL onEnd(void* userData, const XML_Char* name) {
    auto& context = *static_cast<ParseContext*>(userData);
    guarded(context, [&] {
        flushText(context);
        if (context.handlers->endElement) {
            context.handlers->endElement(name);
        }
    });
}

void XMLCALL onCharacters(void* userData, const XML_Char* text, int length) {
    auto& context = *static_cast<ParseContext*>(userData);
    if (length <= 0) {
        return;
    }
    guarded(context, [&] { context.pendingText.append(text, static_cast<size_t>(length)); });
}

// Reads the line from the parser, so it must be called before XML_ParserFree().
XmlResult failure(XML_Parser parser, const std::string& message) {
    XmlResult result;
    result.ok = false;
    result.error = message;
    result.line = static_cast<int>(std::min<XML_Size>(XML_GetCurrentLineNumber(parser), INT_MAX));
    return result;
}

}  // namespace

XmlResult parseXml(const std::string& text, const XmlHandlers& handlers) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        XmlResult result;
        result.ok = false;
        result.error = "out of memory";
        return result;
    }
    ParseContext context;
    context.parser = parser;
    context.handlers = &handlers;
    XML_SetUserData(parser, &context);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onCharacters);
    // Data files never need external entities; keep expat from looking for any.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);

    XmlResult result;
    size_t offset = 0;
    // The body runs at least once, so empty text still reaches expat as a final piece and is
    // reported as having no element. A text of 2.5 MiB goes in as 1, 1 and 0.5 MiB, with only the
    // third marked last.
    do {
        const size_t piece = std::min(FEED_CHUNK, text.size() - offset);
        const bool last = offset + piece == text.size();
        const XML_Status status = XML_Parse(parser, text.data() + offset, static_cast<int>(piece),
                                            last ? XML_TRUE : XML_FALSE);
        offset += piece;
        // Tested before the status because stopping the parser also makes XML_Parse() return an
        // error, which would hide the real cause.
        if (context.handlerFailed) {
            result = failure(parser, "an XML handler failed");
            break;
        }
        if (status != XML_STATUS_OK) {
            result = failure(parser, XML_ErrorString(XML_GetErrorCode(parser)));
            break;
        }
    } while (offset < text.size());
    if (result.ok) {
        guarded(context, [&] { flushText(context); });
        if (context.handlerFailed) {
            result = failure(parser, "an XML handler failed");
        }
    }
    XML_ParserFree(parser);
    return result;
}

std::string xmlAttribute(const XmlAttributes& attributes, const std::string& name,
                         const std::string& fallback) {
    // An attribute that is present but empty returns its empty value, not the fallback.
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return value;
        }
    }
    return fallback;
}

}  // namespace engine
