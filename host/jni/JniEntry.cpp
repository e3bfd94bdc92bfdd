// Entry points of the game's JNI library: the JVM hands over itself when it loads the library,
// and the Java side runs the game's loop with the desktop program's command line, the host being
// a Java class whose static methods the bridge calls.
#include <jni.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "game/host/HostSetup.h"
#include "host/jni/JavaText.h"
#include "host/jni/JniHost.h"

namespace {
constexpr char PROGRAM_NAME[] = "tangram-collection";
constexpr char JNI_HOST_NAME[] = "jni";
constexpr int SET_UP_FAILED = 1;
constexpr int USAGE_ERROR = 2;

JavaVM* g_vm = nullptr;

std::vector<std::string> javaStrings(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    const jsize count = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        const auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(fromJavaString(env, item));
        env->DeleteLocalRef(item);
    }
    return out;
}

// The host class's methods go into the registry each time the game installs its host.
void addJniHost(const std::string& hostClass) {
    HostSetup::addHost(JNI_HOST_NAME, [hostClass](HostRegistry& registry, std::string* error) {
        std::unique_ptr<JniHost> host = JniHost::create(g_vm, hostClass, error);
        if (!host) {
            return false;
        }
        host->install(registry);
        return true;
    });
}

int runGame(const std::vector<std::string>& args) {
    // The Java host is the default; a --host in the arguments still chooses another.
    std::vector<std::string> words = {PROGRAM_NAME, "--host", JNI_HOST_NAME};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const CommandLineResult parsed = parseCommandLine(static_cast<int>(words.size()), argv.data());
    if (!parsed.error.empty()) {
        std::cerr << PROGRAM_NAME << ": " << parsed.error << '\n';
        return USAGE_ERROR;
    }
    if (parsed.options.help) {
        std::cout << commandLineUsage();
        return 0;
    }
    DesktopApp app(parsed.options);
    return app.run();
}
}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    g_vm = vm;
    return JNI_VERSION_1_6;
}

/// gamehost.GameLibrary.run(String hostClass, String[] args): the game's exit code.
extern "C" JNIEXPORT jint JNICALL Java_gamehost_GameLibrary_run(JNIEnv* env, jclass,
                                                                jstring hostClass,
                                                                jobjectArray args) {
    addJniHost(fromJavaString(env, hostClass));
    int code = SET_UP_FAILED;
    // A C++ exception must not unwind into the JVM's frames.
    try {
        code = runGame(javaStrings(env, args));
    } catch (const std::exception& e) {
        std::cerr << PROGRAM_NAME << ": " << e.what() << '\n';
    } catch (...) {
        std::cerr << PROGRAM_NAME << ": unexpected failure\n";
    }
    // The host's class reference goes back while this thread is still the JVM's.
    HostSetup::installNoHost();
    HostSetup::addHost(JNI_HOST_NAME, nullptr);
    // The JVM's own output is buffered apart from ours.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    return code;
}
