// Choosing a host: the desktop host's honest answers and its browser and events rules, the
// "none" host, and the fake host driven by a script file with its flushed call log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "game/host/DesktopHost.h"
#include "game/host/FakeHost.h"
#include "game/host/HostCallLog.h"
#include "game/host/HostSetup.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"

namespace {

using Z = ZelInterface;
namespace fs = std::filesystem;

// Binary mode keeps line endings as written, so a log can be compared byte for byte. A file that
// cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The installed host is reached through static calls and outlives a single test, so each test sets
// up its own and TearDown takes it away again.
class HostSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not share files, and it is emptied first
        // because a former run may have left some behind.
        dir = fs::path(TC_BINARY_DIR) / "test-tmp" / "host" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        Z::setCanShowAds(true);
    }
    void TearDown() override { HostSetup::installNoHost(); }

    fs::path write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. An existing file of that name is replaced.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    fs::path dir;
};

TEST_F(HostSetupTest, DesktopHostIsReadyAtOnceAsksForConsentAndShowsNoAds) {
    ASSERT_TRUE(HostSetup::installDesktopHost({}));
    EXPECT_TRUE(Z::isConInitDone());
    // Without a host this call gives 2, as the "none" test shows, so the 1 must come from the
    // desktop host.
    EXPECT_EQ(Z::geteucheckstate(), 1);
    EXPECT_TRUE(Z::getNConsState());
    EXPECT_EQ(Z::getBannerHeight(), 0);
    EXPECT_FALSE(Z::isBannerShowing());
    EXPECT_FALSE(Z::canShowVideoAdsOnBoard());
    EXPECT_FALSE(Z::getVideoReward());
    EXPECT_FALSE(Z::showInstertial());
    EXPECT_FALSE(Z::showInstertialAllways());
    Z::sendEvent("dropped");  // no events file: nothing is kept
}

TEST_F(HostSetupTest, DesktopHostOpensOnlyTheConfiguredAddresses) {
    std::vector<std::string> opened;
    // The braces start with the privacy address, the rating address and the events file, in that
    // order. The lambda stands in for the browser: it records the address and reports success.
    DesktopHost host({"https://example.org/privacy", "http://example.org/rate", "", ""},
                     [&](const std::string& url) {
                         opened.push_back(url);
                         return true;
                     });
    ASSERT_TRUE(host.init());
    // A registry of its own lets the host be called by method name, without going through
    // ZelInterface or the installed host.
    HostRegistry registry;
    host.install(registry);
    registry.call("visitPrivacy", HostResultKind::None);
    registry.call("callRateApp", HostResultKind::None);
    registry.call("callPromo", HostResultKind::None);  // not the desktop's: opens nothing
    const std::vector<std::string> expected = {"https://example.org/privacy",
                                               "http://example.org/rate"};
    EXPECT_EQ(opened, expected);
}

TEST_F(HostSetupTest, DesktopPrivacyIsTheShippedNoticeInTheDeviceLanguageAndRatingOpensNothing) {
    write("privacy-en.html", "<p>en</p>");
    write("privacy-de.html", "<p>de</p>");
    std::vector<std::string> urls, pages;
    DesktopHostConfig config;
    // Only the folder is set, with no privacy or rating address, so the notice has to come from a
    // file and rating has nowhere to go.
    config.pagesFolder = dir.string();
    DesktopHost host(
        config,
        [&](const std::string& url) {
            urls.push_back(url);
            return true;
        },
        [&](const std::string& page) {
            pages.push_back(page);
            return true;
        });
    ASSERT_TRUE(host.init());
    HostRegistry registry;
    host.install(registry);
    // (device language, page opened): a language without a notice falls back to English.
    const std::pair<const char*, const char*> cases[] = {{"de", "privacy-de.html"},
                                                         {"pl", "privacy-en.html"}};
    for (const auto& [language, page] : cases) {
        // The host was set up before this loop, so the language must be looked up at each visit:
        // one host opens the German page first and the English one next.
        engine::setDeviceLanguageOverride(language);
        pages.clear();
        registry.call("visitPrivacy", HostResultKind::None);
        EXPECT_EQ(pages, std::vector<std::string>{(dir / page).string()}) << language;
    }
    engine::setDeviceLanguageOverride("");
    // The count covers the whole process, so only the difference across the call says what this
    // call logged.
    const int before = engine::logLineCount();
    registry.call("callRateApp", HostResultKind::None);
    EXPECT_TRUE(urls.empty());
    EXPECT_EQ(engine::logLineCount() - before, 1);  // says why nothing opened

    // The pages vanish after init, yet the host must notice: it looks for the file when asked and
    // gives an empty path if there is none.
    fs::remove(dir / "privacy-en.html");
    fs::remove(dir / "privacy-de.html");
    EXPECT_EQ(host.privacyPage(), "");
    pages.clear();
    registry.call("visitPrivacy", HostResultKind::None);
    EXPECT_TRUE(pages.empty());
}

TEST_F(HostSetupTest, DesktopSaysInAMessageWhatItCannotOpenOrShow) {
    // Translated texts: the shipped language files.
    const std::vector<std::string> searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->setSearchPaths({TC_ASSET_DIR});
    std::vector<std::string> messages;
    // The handler refers to a local vector, so it has to be reset before this test returns; a
    // later message would otherwise write to a dead object.
    engine::setMessageBoxHandler([&](const std::string& message, const std::string& title) {
        messages.push_back(title + ": " + message);
    });
    write("privacy-en.html", "<p>en</p>");
    bool opens = false;
    // Returns the current value of opens, captured by reference, so the loop below can take the
    // browser away from a host that already exists.
    const auto opener = [&](const std::string&) { return opens; };
    DesktopHostConfig shipped;
    shipped.pagesFolder = dir.string();
    DesktopHostConfig configured;
    configured.privacyUrl = "https://example.org/privacy";
    // (host, where its notice is): without a browser the player is told where to read it.
    const std::pair<DesktopHostConfig, std::string> cases[] = {
        {shipped, (dir / "privacy-en.html").string()}, {configured, configured.privacyUrl}};
    for (const auto& [config, where] : cases) {
        // The same opener serves for addresses and for pages, so both configurations fail in the
        // same way once opens is false.
        DesktopHost host(config, opener, opener);
        ASSERT_TRUE(host.init());
        HostRegistry registry;
        host.install(registry);
        for (bool browser : {true, false}) {
            opens = browser;
            messages.clear();
            registry.call("visitPrivacy", HostResultKind::None);
            // A successful opening stays silent; a failed one gives exactly one message, which
            // must contain the address or file path.
            ASSERT_EQ(messages.size(), browser ? 0u : 1u) << where;
            if (!browser) {
                EXPECT_NE(messages[0].find(where), std::string::npos) << messages[0];
            }
        }
        messages.clear();
        registry.call("callShowLeaderboards", HostResultKind::None);
        ASSERT_EQ(messages.size(), 1u);
        // kInvalidKey in the text would mean that a translation was not found, so its absence
        // shows that the shipped language files were used.
        EXPECT_EQ(messages[0].find(LanguageManager::kInvalidKey), std::string::npos) << messages[0];
    }
    engine::setMessageBoxHandler(nullptr);
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
}

TEST_F(HostSetupTest, DesktopHostRefusesAddressesThatAreNotPlainWebAddresses) {
    const char* const refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://",
        "example.org",
        "https://a.org/x y",
        "https://a.org/\"; rm -rf ~",
        "https://a.org/$(id)`",
        "https://a.org/\nx",
        "ftp://a.org",
        "",
    };
    for (const char* url : refused) {
        // An empty address means that none is configured, which init accepts, as other tests here
        // rely on. It is therefore left out of the refusal checks but still goes through the visit
        // below.
        if (*url) {
            EXPECT_FALSE(DesktopHost::isWebAddress(url)) << url;
        }
        std::vector<std::string> opened;
        DesktopHost host({url, "", "", ""}, [&](const std::string& u) {
            opened.push_back(u);
            return true;
        });
        if (*url) {
            std::string error;
            EXPECT_FALSE(host.init(&error)) << url;
            EXPECT_FALSE(error.empty());
        }
        // The host is installed even though init refused it, so the visit checks a second barrier:
        // an address that fails isWebAddress must not reach the opener then either. The loop also
        // passes if nothing was opened.
        HostRegistry registry;
        host.install(registry);
        registry.call("visitPrivacy", HostResultKind::None);
        for (const auto& u : opened) {
            EXPECT_TRUE(DesktopHost::isWebAddress(u)) << u;
        }
    }
    // A query and a fragment are allowed, so the check must not turn away the punctuation of
    // ordinary addresses.
    EXPECT_TRUE(DesktopHost::isWebAddress("https://example.org/privacy?lang=de#top"));
    EXPECT_FALSE(HostSetup::installDesktopHost({"file:///x", "", "", ""}));
}

TEST_F(HostSetupTest, DesktopEventsAreAppendedToTheChosenFileOnly) {
    const fs::path events = dir / "events.log";
    // Text from before the host exists shows that the file is appended to and not truncated.
    write("events.log", "earlier run\n");
    ASSERT_TRUE(HostSetup::installDesktopHost({"", "", events.string(), ""}));
    Z::sendEvent("Tangram.Home");
    Z::sendFBEvent("session_time_60");
    Z::sendErrorMSG(3);
    Z::sendEvent("Square.5 Pieces\n.1");
    // Read while the host is still installed, so each event must already be written out. Lines
    // carry the host method's name, such as sendAEvent for sendEvent, and the line feed inside the
    // last event becomes a backslash and an n, which keeps one event on one line.
    EXPECT_EQ(readFile(events),
              "earlier run\nsendAEvent Tangram.Home\nsendFBEvent session_time_60\n"
              "sendPOFErrorMsg 3\nsendAEvent Square.5 Pieces\\n.1\n");
}

TEST_F(HostSetupTest, NoneHostLeavesEveryOperationAtItsDefault) {
    // A host is installed first, so the empty registry below shows that choosing "none" removes it
    // and does not merely add nothing.
    ASSERT_TRUE(HostSetup::installDesktopHost({}));
    HostOptions options;
    options.host = "none";
    ASSERT_TRUE(HostSetup::install(options));
    EXPECT_EQ(Z::hostRegistry().size(), 0u);
    EXPECT_FALSE(Z::isConInitDone());  // start-up then waits forever, as without a host
    EXPECT_EQ(Z::geteucheckstate(), 2);
}

TEST_F(HostSetupTest, FakeHostAnswersFromItsScriptAndLogsEachCallAtOnce) {
    // Each method works through its answers in order and then repeats the last one: finishedInit
    // gives false, true, true over three calls.
    const fs::path script = write("host.script", "finishedInit: false true\ngetEContUState: 0 1\n");
    const fs::path log = dir / "calls.log";
    ASSERT_TRUE(HostSetup::installFakeHost(script.string(), log.string()));
    ASSERT_NE(HostSetup::installedFakeHost(), nullptr);

    EXPECT_FALSE(Z::isConInitDone());
    EXPECT_EQ(readFile(log), "finishedInit\n");  // readable before the host is gone
    EXPECT_TRUE(Z::isConInitDone());
    EXPECT_TRUE(Z::isConInitDone());
    EXPECT_EQ(Z::geteucheckstate(), 0);
    Z::callShowVideo(1);
    Z::sendEvent("a\\b");
    // Calls are logged under the host's method names, so callShowVideo appears as
    // callShowRewardedVideo. The single backslash in the event is doubled in the file, which the
    // literal spells with four.
    EXPECT_EQ(readFile(log),
              "finishedInit\nfinishedInit\nfinishedInit\ngetEContUState\n"
              "callShowRewardedVideo 1\nsendAEvent a\\\\b\n");
    // Three finishedInit, one getEContUState and the two calls with an argument: the fake keeps
    // the same six in memory.
    EXPECT_EQ(HostSetup::installedFakeHost()->calls().size(), 6u);
}

TEST_F(HostSetupTest, FakeHostScriptCanLeaveMethodsOut) {
    const fs::path script = write("host.script", "getNConsState: missing\nfinishedInit: true\n");
    HostOptions options;  // naming a script is enough to choose the fake host
    options.fakeScriptPath = script.string();
    ASSERT_TRUE(HostSetup::install(options));
    ASSERT_NE(HostSetup::installedFakeHost(), nullptr);
    EXPECT_TRUE(Z::getNConsState());  // the default, not the fake's
    // A count of 0 shows that the call did not reach the fake at all, so the answer above cannot
    // be a scripted one.
    EXPECT_EQ(HostSetup::installedFakeHost()->callCount("getNConsState"), 0);
    EXPECT_TRUE(Z::isConInitDone());
}

TEST_F(HostSetupTest, AMalformedOrMissingScriptIsReportedAndInstallsNoHost) {
    // A working host is in place beforehand; a failed install must still end with no host instead
    // of falling back to this one.
    ASSERT_TRUE(HostSetup::installDesktopHost({}));
    const fs::path bad = write("bad.script", "finishedInit: true\ngetEContUState: one\n");
    std::string error;
    EXPECT_FALSE(HostSetup::installFakeHost(bad.string(), "", &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_EQ(Z::hostRegistry().size(), 0u);
    EXPECT_EQ(HostSetup::installedFakeHost(), nullptr);

    EXPECT_FALSE(HostSetup::installFakeHost((dir / "absent.script").string(), "", &error));
    // Here no script is named, and the failure comes from the call log, whose folder does not
    // exist.
    EXPECT_FALSE(HostSetup::installFakeHost("", (dir / "no/such/dir/calls.log").string(), &error));
    EXPECT_EQ(Z::hostRegistry().size(), 0u);
}

TEST_F(HostSetupTest, CommandLineOptionsSelectAndConfigureTheHost) {
    // The last option has no value after it, to provoke the error case.
    const char* argv[] = {"prog",          "--events",        "ev.log",
                          "--privacy-url", "https://a.org/p", "--fake-host-script",
                          "s.txt",         "--fake-host-log", "c.log",
                          "--seed",        "--rate-url"};
    const int argc = static_cast<int>(std::size(argv));
    char** args = const_cast<char**>(argv);
    HostOptions options;
    // The result is the number of entries used up: 2 for an option with its value, 0 for one that
    // belongs to someone else, such as the program name or --seed, and -1 for an error. A caller
    // can thus step through argv and leave foreign options to other parsers.
    EXPECT_EQ(HostSetup::parseOption(argc, args, 0, options), 0);
    EXPECT_EQ(HostSetup::parseOption(argc, args, 1, options), 2);
    EXPECT_EQ(HostSetup::parseOption(argc, args, 3, options), 2);
    EXPECT_EQ(HostSetup::parseOption(argc, args, 5, options), 2);
    EXPECT_EQ(HostSetup::parseOption(argc, args, 7, options), 2);
    EXPECT_EQ(HostSetup::parseOption(argc, args, 9, options), 0);
    std::string error;
    EXPECT_EQ(HostSetup::parseOption(argc, args, 10, options, &error), -1);
    EXPECT_NE(error.find("--rate-url"), std::string::npos);
    // No option names the host here; giving the fake host's options is what selects it.
    EXPECT_EQ(options.host, "fake");
    EXPECT_EQ(options.desktop.eventsPath, "ev.log");
    EXPECT_EQ(options.desktop.privacyUrl, "https://a.org/p");
    EXPECT_EQ(options.fakeScriptPath, "s.txt");
    EXPECT_EQ(options.fakeCallLogPath, "c.log");

    HostOptions unknown;
    unknown.host = "mobile";
    EXPECT_FALSE(HostSetup::install(unknown, &error));
    EXPECT_NE(error.find("mobile"), std::string::npos);
}

TEST_F(HostSetupTest, AnEmbeddingFrontEndAddsAHostByName) {
    HostOptions options;
    options.host = "embedded";
    std::string error;
    // The name is unknown until addHost registers it, so the success further down is due to that
    // call.
    EXPECT_FALSE(HostSetup::install(options, &error));

    HostSetup::addHost("embedded", [](HostRegistry& registry, std::string*) {
        EXPECT_EQ(registry.size(), 0u);  // the host before it is gone
        registry.addBool("finishedInit", [] { return true; });
        return true;
    });
    // Gives the registry something to lose, so that the size check inside the installer means
    // something.
    ASSERT_TRUE(HostSetup::installDesktopHost({}));
    ASSERT_TRUE(HostSetup::install(options));
    EXPECT_EQ(Z::hostRegistry().size(), 1u);
    EXPECT_TRUE(Z::isConInitDone());

    // A failing installer leaves no host, and its message stands.
    HostSetup::addHost("embedded", [](HostRegistry& registry, std::string* message) {
        registry.addBool("finishedInit", [] { return true; });
        *message = "no VM";
        return false;
    });
    EXPECT_FALSE(HostSetup::install(options, &error));
    EXPECT_EQ(error, "no VM");
    EXPECT_EQ(Z::hostRegistry().size(), 0u);

    // The built-in names keep their meaning; a forgotten host is unknown again.
    HostSetup::addHost("none", [](HostRegistry& registry, std::string*) {
        registry.addBool("finishedInit", [] { return true; });
        return true;
    });
    options.host = "none";
    ASSERT_TRUE(HostSetup::install(options));
    EXPECT_EQ(Z::hostRegistry().size(), 0u);
    // A null installer removes the name, after which install fails as it did before the first
    // addHost.
    HostSetup::addHost("embedded", nullptr);
    options.host = "embedded";
    EXPECT_FALSE(HostSetup::install(options, &error));
    EXPECT_NE(error.find("unknown host 'embedded'"), std::string::npos) << error;
}

TEST(HostCallLogTest, OneCallIsAlwaysOneLine) {
    EXPECT_EQ(HostCallLog::formatLine("finishedInit", HostArg::none()), "finishedInit");
    EXPECT_EQ(HostCallLog::formatLine("sendPOFErrorMsg", HostArg::ofInt(-1)), "sendPOFErrorMsg -1");
    // Carriage return, line feed, tab and backslash are each written as two characters. Escaping
    // the backslash too keeps a real line feed distinct from a backslash followed by an n in the
    // text.
    EXPECT_EQ(HostCallLog::formatLine("sendAEvent", HostArg::ofText("a\r\n\tb\\")),
              "sendAEvent a\\r\\n\\tb\\\\");
    // The trailing space stays, so an empty text differs from a call without an argument, which is
    // the bare method name.
    EXPECT_EQ(HostCallLog::formatLine("sendAEvent", HostArg::ofText("")), "sendAEvent ");
}

}  // namespace
