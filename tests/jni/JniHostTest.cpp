// The JNI host back end against a real JVM: typed answers, texts beyond the first plane, methods
// the class lacks or declares differently, exceptions, calls from a thread the JVM did not start,
// and no local references left behind by a native caller that never returns to Java.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "game/host/HostMethods.h"
#include "game/host/ZelInterface.h"
#include "host/jni/JavaText.h"
#include "host/jni/JniHost.h"

namespace {
using Z = ZelInterface;
constexpr char HOST_CLASS[] = "jnitest.TestHost";

JavaVM* g_vm = nullptr;

// One JVM per process, started only when tests run (not when they are listed). -Xcheck:jni
// turns misuse such as a call with an exception pending or piled-up local references into
// warnings on standard output, which the tests read.
class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + TC_TEST_CLASS_PATH;
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }
};
const auto* const kJvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

JNIEnv* env() {
    JNIEnv* e = nullptr;
    g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    return e;
}

// Asks the test class directly, with ASCII only answers.
std::string lastTextCodePoints() {
    JNIEnv* e = env();
    jclass cls = e->FindClass("jnitest/TestHost");
    jmethodID id = e->GetStaticMethodID(cls, "lastTextCodePoints", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(e->CallStaticObjectMethod(cls, id));
    const char* chars = e->GetStringUTFChars(text, nullptr);
    std::string out(chars);
    e->ReleaseStringUTFChars(text, chars);
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(cls);
    return out;
}

int lastNumber() {
    JNIEnv* e = env();
    jclass cls = e->FindClass("jnitest/TestHost");
    const int n = e->CallStaticIntMethod(cls, e->GetStaticMethodID(cls, "lastNumber", "()I"));
    e->DeleteLocalRef(cls);
    return n;
}

class JniHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(g_vm, nullptr);
        Z::setCanShowAds(true);
        std::string error;
        host = JniHost::create(g_vm, HOST_CLASS, &error);
        ASSERT_NE(host, nullptr) << error;
        host->install(Z::hostRegistry());
    }
    void TearDown() override {
        Z::hostRegistry().clear();
        host.reset();
    }
    std::unique_ptr<JniHost> host;
};

TEST_F(JniHostTest, AnswersComeBackWithTheirTypes) {
    EXPECT_EQ(Z::getBannerHeight(), 49);  // 49.9 truncated toward zero
    EXPECT_EQ(Z::geteucheckstate(), 7);
    EXPECT_FALSE(Z::getNConsState());  // the class's answer, not the default
    Z::sendErrorMSG(-5);
    EXPECT_EQ(lastNumber(), -5);
}

TEST_F(JniHostTest, TextsArriveAsTheSameCharacters) {
    struct Case {
        std::string text;
        const char* codePoints;
    };
    const Case cases[] = {
        {"Square.Beginner.1", "53 71 75 61 72 65 2e 42 65 67 69 6e 6e 65 72 2e 31"},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "141 f3 64 17a"},  // two-byte sequences
        {"a\xF0\x9F\x8E\xB2"
         "b",
         "61 1f3b2 62"},                      // beyond the first plane
        {std::string("a\0b", 3), "61 0 62"},  // an embedded zero
        {"x\xFFy", "78 fffd 79"},             // a malformed byte
        {"", ""},
    };
    for (const Case& c : cases) {
        Z::sendEvent(c.text);
        EXPECT_EQ(lastTextCodePoints(), c.codePoints) << c.text;
    }
}

TEST_F(JniHostTest, MethodsTheClassLacksOrDeclaresOtherwiseAnswerTheirDefaults) {
    const std::vector<std::string> missing = host->missingMethods();
    for (const char* name :
         {"isBannerShowing", "getVideoRewardStatus", "sendFBEvent", "callPromo"}) {
        EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
        const HostMethod& method = HostMethods::get(name);
        EXPECT_FALSE(Z::hostRegistry().has(name, method.arg, method.result)) << name;
    }
    EXPECT_FALSE(Z::isBannerShowing());  // the class's int method is not the bool one
    EXPECT_FALSE(Z::getVideoReward());   // an instance method is not a host method
    Z::sendFBEvent("e");
    Z::callPromo();
    EXPECT_EQ(env()->ExceptionCheck(), JNI_FALSE);
}

TEST_F(JniHostTest, AThrowingMethodAnswersItsDefaultAndIsLoggedOncePerName) {
    const int before = engine::logLineCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Z::isConInitDone());
        Z::requesteu();
        EXPECT_EQ(env()->ExceptionCheck(), JNI_FALSE);
    }
    EXPECT_EQ(engine::logLineCount() - before, 2);
    EXPECT_EQ(Z::geteucheckstate(), 7);  // other methods still answer
}

TEST_F(JniHostTest, AThreadTheJvmDidNotStartIsAttachedForItsCalls) {
    int state = 0;
    jint attachedAfterCall = JNI_ERR;
    std::thread worker([&] {
        state = Z::geteucheckstate();
        JNIEnv* e = nullptr;
        attachedAfterCall = g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_EQ(state, 7);
    EXPECT_EQ(attachedAfterCall, JNI_OK);
}

TEST_F(JniHostTest, ManyCallsFromANativeCallerLeaveNoReferencesOrPendingExceptions) {
    // The game's loop never returns to Java, so a local reference left per call would pile up
    // for the whole session; the JVM's checks report that on standard output.
    ::testing::internal::CaptureStdout();
    for (int i = 0; i < 1000; ++i) {
        Z::sendEvent("Square.Beginner.1");
        Z::isConInitDone();
        Z::getBannerHeight();
    }
    const std::string warnings = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(warnings, "");
}

TEST(JniHostCreateTest, AnUnknownClassIsRefusedWithItsName) {
    ASSERT_NE(g_vm, nullptr);
    std::string error;
    EXPECT_EQ(JniHost::create(g_vm, "jnitest.NoSuchHost", &error), nullptr);
    EXPECT_NE(error.find("jnitest.NoSuchHost"), std::string::npos) << error;
    EXPECT_EQ(env()->ExceptionCheck(), JNI_FALSE);
}

TEST(JniHostCreateTest, TheShippedJavaHostHasEveryHostMethod) {
    ASSERT_NE(g_vm, nullptr);
    for (const char* name : {"gamehost.ScriptedHost", "gamehost/ScriptedHost"}) {
        std::string error;
        auto shipped = JniHost::create(g_vm, name, &error);
        ASSERT_NE(shipped, nullptr) << error;
        EXPECT_EQ(shipped->missingMethods(), std::vector<std::string>{}) << name;
        EXPECT_EQ(shipped->foundMethods().size(), HostMethods::all().size());
    }
    // Unscripted, it answers what the bridge answers without a host.
    std::string error;
    auto shipped = JniHost::create(g_vm, "gamehost.ScriptedHost", &error);
    ASSERT_NE(shipped, nullptr) << error;
    HostRegistry registry;
    shipped->install(registry);
    for (const HostMethod& method : HostMethods::all()) {
        if (method.result != HostResultKind::None && method.arg == HostArgKind::None) {
            EXPECT_EQ(registry.call(method.name, method.result), method.fallback) << method.name;
        }
    }
}

TEST(JavaTextTest, Utf16RoundTripsAndRepairsUnpairedSurrogates) {
    const std::string text = "Z\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB2";
    EXPECT_EQ(utf16FromUtf8(text), u"Z\u00E9\u20AC\U0001F3B2");
    EXPECT_EQ(utf8FromUtf16(utf16FromUtf8(text)), text);
    EXPECT_EQ(utf8FromUtf16(std::u16string{u'a', 0xD83C, u'b'}),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(utf8FromUtf16(std::u16string{0xDFB2}), "\xEF\xBF\xBD");
}

TEST(JniHostSignatureTest, FollowsTheHostTableKinds) {
    EXPECT_EQ(JniHost::signatureOf(HostArgKind::TEXT, HostResultKind::None),
              "(Ljava/lang/String;)V");
    EXPECT_EQ(JniHost::signatureOf(HostArgKind::INT, HostResultKind::None), "(I)V");
    EXPECT_EQ(JniHost::signatureOf(HostArgKind::None, HostResultKind::FLOAT), "()F");
    EXPECT_EQ(JniHost::signatureOf(HostArgKind::None, HostResultKind::BOOL), "()Z");
    EXPECT_EQ(JniHost::signatureOf(HostArgKind::None, HostResultKind::INT), "()I");
}
}  // namespace
