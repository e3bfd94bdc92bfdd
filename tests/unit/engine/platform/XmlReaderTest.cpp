/*
 * Runs parseXml over fixture files and inline strings and checks both its result and the handler
 * calls made on the way. Handlers are called while the parse is still running, so a document that
 * fails later has already delivered its earlier events. EventLog flattens those calls into lines
 * for comparison, while other tests install a single handler or none. Bad input and throwing
 * handlers are expected to come back as a result that is not ok, not as an exception.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "engine/platform/FileUtils.h"
#include "engine/platform/XmlReader.h"
#include "unit/engine/platform/PlatformTestDir.h"

using engine::parseXml;
using engine::XmlAttributes;
using engine::XmlHandlers;

namespace {

/// Handlers that write every event as one line, so a whole parse compares as a list.
struct EventLog {
    std::vector<std::string> events;
    // The returned handlers capture this, so the log must outlive them and stay where it is while
    // they are in use.
    XmlHandlers handlers() {
        XmlHandlers h;
        h.startElement = [this](const std::string& name, const XmlAttributes& attributes) {
            std::string line = "start " + name;
            for (const auto& [key, value] : attributes) {
                line.append(" ").append(key).append("=").append(value);
            }
            events.push_back(line);
        };
        h.endElement = [this](const std::string& name) { events.push_back("end " + name); };
        h.characters = [this](const std::string& text) {
            // Text made up only of blanks, tabs and line feeds is dropped, so a fixture's
            // indentation adds no events. Other text is kept whole, with its surrounding blanks.
            if (text.find_first_not_of(" \n\t") != std::string::npos) {
                events.push_back("text " + text);
            }
        };
        return h;
    }
};

std::string readFixture(const std::string& name) {
    std::string text;
    EXPECT_TRUE(engine::FileUtils::readWholeFile(platform_test::fixture(name), text)) << name;
    return text;
}

}  // namespace

TEST(XmlReader, DeliversElementsAttributesAndTextInOrder) {
    EventLog log;
    const engine::XmlResult result = parseXml(readFixture("small.xml"), log.handlers());
    ASSERT_TRUE(result.ok) << result.error;
    const std::vector<std::string> expected = {
        "start register version=2",
        "start world name=Animals maps=3",
        "start map name=cat file=a&b",
        "end map",
        "end world",
        "start note",
        "text Grüße <ok>",  // entities resolved, split pieces joined into one event
        "end note",
        "end register"};
    EXPECT_EQ(log.events, expected);
}

TEST(XmlReader, MalformedInputStopsWithErrorAndLine) {
    EventLog log;
    const engine::XmlResult result = parseXml(readFixture("malformed.xml"), log.handlers());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 4);
    EXPECT_NE(result.error.find("mismatched tag"), std::string::npos) << result.error;
    // Events before the fault were delivered; nothing after it.
    ASSERT_FALSE(log.events.empty());
    // The mismatched end tag produces no end event, so the still open map element is the last
    // thing logged.
    EXPECT_EQ(log.events.back(), "start map name=cat");
}

TEST(XmlReader, RejectsEmptyTruncatedAndNonXmlInput) {
    // The NUL case needs its length of 8 (3 + 1 + 4), or the string would stop at "<a>" and test a
    // truncated document instead.
    const std::vector<std::string> inputs = {"",
                                             "<a",
                                             "<a></b>",
                                             "just text",
                                             "<a>\x01</a>",
                                             std::string("<a>\0</a>", 8),
                                             "<a x='1' x='2'/>"};
    for (const std::string& input : inputs) {
        // No handlers are set, so the verdict has to come from the parser alone.
        EXPECT_FALSE(parseXml(input, {}).ok) << input;
    }
}

TEST(XmlReader, EntityExpansionBombIsRefused) {
    std::string bomb = "<?xml version='1.0'?><!DOCTYPE b [<!ENTITY a0 'aaaaaaaaaa'>";
    // Each entity repeats the one before it ten times: a0 is 10 characters, a1 is 100, and a9
    // would be 10^10, from a document of under a kilobyte.
    for (int i = 1; i <= 9; ++i) {
        const std::string prev = "&a" + std::to_string(i - 1) + ";";
        std::string value;
        for (int k = 0; k < 10; ++k) {
            value += prev;
        }
        bomb += "<!ENTITY a" + std::to_string(i) + " '" + value + "'>";
    }
    bomb += "]><b>&a9;</b>";
    size_t delivered = 0;
    XmlHandlers h;
    h.characters = [&](const std::string& text) { delivered += text.size(); };
    EXPECT_FALSE(parseXml(bomb, h).ok);
    // Some text may be delivered before the refusal, but it must stay below 10^8 characters, a
    // hundredth of the full expansion.
    EXPECT_LT(delivered, 1000u * 1000u * 100u);
}

TEST(XmlReader, ThrowingHandlerStopsTheParse) {
    XmlHandlers h;
    int starts = 0;
    h.startElement = [&](const std::string&, const XmlAttributes&) {
        // The second start is b. A count still at 2 afterwards shows that c was not delivered once
        // the handler had thrown.
        if (++starts == 2) {
            throw std::runtime_error("stop");
        }
    };
    const engine::XmlResult result = parseXml("<a><b/><c/></a>", h);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(starts, 2);
}

TEST(XmlReader, AttributeLookupFallsBack) {
    const XmlAttributes attributes = {{"name", "cat"}, {"empty", ""}};
    EXPECT_EQ(engine::xmlAttribute(attributes, "name"), "cat");
    // An attribute that is present but empty wins over the fallback; only an absent one such as
    // size takes it.
    EXPECT_EQ(engine::xmlAttribute(attributes, "empty", "x"), "");
    EXPECT_EQ(engine::xmlAttribute(attributes, "size", "7"), "7");
}

// Random damage to a valid file never crashes the reader (more so under the sanitizers).
TEST(XmlReader, SurvivesMutatedInput) {
    const std::string base = readFixture("small.xml");
    // The fixed seed makes a failing round repeatable with the same build.
    std::mt19937 random(12345);
    EventLog log;
    const XmlHandlers handlers = log.handlers();
    for (int round = 0; round < 3000; ++round) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(random() % 8);
        // An erase can leave the text empty, and the modulo by its size would then divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    // The count may reach past the end; erase stops at the last character.
                    text.erase(at, 1 + random() % 16);
                    break;
                default:
                    // substr makes a copy, so inserting a piece of the text into itself is well
                    // defined.
                    text.insert(at, text.substr(random() % text.size(), random() % 32));
                    break;
            }
        }
        log.events.clear();
        const engine::XmlResult result = parseXml(text, handlers);
        // Some damaged texts are still well-formed, so success is accepted and only a failure has
        // to carry a message.
        if (!result.ok) {
            EXPECT_FALSE(result.error.empty());
        }
    }
}
