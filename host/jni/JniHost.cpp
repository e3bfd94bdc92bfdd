/*
 * Lets the game call static methods of a Java class as host handlers. create() looks up the class
 * and the methods of the HostMethods table once, sorting them into found and missing; install()
 * then removes the missing names from a registry and adds a handler for each found one. A handler
 * gets its thread's JNI environment, converts its argument, calls Java and turns the result into a
 * HostValue. The handlers share one State, so the class reference lasts until the JniHost and its
 * last handler are gone.
 */
#include "host/jni/JniHost.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/host/HostMethods.h"
#include "host/jni/JavaText.h"

namespace {
constexpr jint JNI_VERSION = JNI_VERSION_1_6;

// FindClass wants slashes: "a.b.C" becomes "a/b/C". A name already slashed passes unchanged.
std::string slashedName(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

std::string dottedName(std::string name) {
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

// A thread the JVM did not start is attached on its first host call and detached when it ends,
// so a game thread never leaves a dead thread registered with the JVM.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local ThreadAttachment t_attachment;

// Null means this thread can't reach the JVM. A thread already attached returns at the first test,
// so only one attached here is marked for detaching when it ends.
JNIEnv* envOfThisThread(JavaVM* vm) {
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION);
    if (got == JNI_OK) {
        return env;
    }
    if (got != JNI_EDETACHED) {
        return nullptr;
    }
    // A daemon, so that a game thread still attached never keeps the JVM from exiting.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        return nullptr;
    }
    t_attachment.vm = vm;
    return env;
}

// The pending exception's toString(), cleared; "" when there was none.
std::string takeException(JNIEnv* env) {
    const jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) {
        return {};
    }
    // Cleared first, since the lookups below are not allowed while an exception is pending.
    env->ExceptionClear();
    std::string text = "an exception";
    const jclass throwableClass = env->GetObjectClass(thrown);
    const jmethodID toString = env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;");
    if (toString) {
        const auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (!env->ExceptionCheck() && described) {
            text = fromJavaString(env, described);
        }
        env->DeleteLocalRef(described);
    }
    // The lookup or toString() may itself have thrown; that second exception is dropped and the
    // text stays "an exception".
    env->ExceptionClear();
    env->DeleteLocalRef(throwableClass);
    env->DeleteLocalRef(thrown);
    return text;
}
}  // namespace

struct JniHost::State {
    struct Method {
        // Points into the HostMethods table, whose entries must stay in place while any handler
        // lives.
        const HostMethod* spec;
        jmethodID id;
    };

    JavaVM* vm = nullptr;
    jclass hostClass = nullptr;  // global reference, held while any handler lives
    std::string className;       // dotted, for messages
    std::vector<Method> methods;
    std::vector<std::string> missing;

    ~State() {
        // The last owner may let go on another thread than the one that ran create(), so the
        // environment is fetched anew. With no class held, no thread is attached just for this.
        if (JNIEnv* env = hostClass ? envOfThisThread(vm) : nullptr) {
            env->DeleteGlobalRef(hostClass);
        }
    }

    HostValue call(const Method& method, const HostArg& arg) const {
        JNIEnv* env = envOfThisThread(vm);
        if (!env) {
            engine::logOnce("jni-host-no-env",
                            "host: no Java environment on this thread; host "
                            "methods answer their defaults");
            return {};
        }
        // One slot is enough, as a method takes at most one argument. For a method without one,
        // the slot is passed but the signature gives Java nothing to read from it.
        jvalue args[1] = {};
        jstring text = nullptr;
        if (arg.kind == HostArgKind::TEXT) {
            text = newJavaString(env, arg.text);
            if (!text) {
                reportException(env, method);
                return {};
            }
            args[0].l = text;
        } else if (arg.kind == HostArgKind::INT) {
            args[0].i = arg.number;
        }
        const HostValue value = invoke(env, method, args);
        // Freed by hand, because a game thread need not return to Java after a call and its local
        // references would pile up. JNI allows this even with an exception pending.
        if (text) {
            env->DeleteLocalRef(text);
        }
        if (env->ExceptionCheck()) {
            reportException(env, method);
            // No value of the method's kind: the bridge answers the method's default.
            return {};
        }
        return value;
    }

    HostValue invoke(JNIEnv* env, const Method& method, const jvalue* args) const {
        // The JNI call must match the return type that signatureOf() gave when the method id was
        // looked up.
        switch (method.spec->result) {
            case HostResultKind::None:
                env->CallStaticVoidMethodA(hostClass, method.id, args);
                return {};
            case HostResultKind::BOOL:
                return HostValue{env->CallStaticBooleanMethodA(hostClass, method.id, args) ==
                                 JNI_TRUE};
            case HostResultKind::INT:
                return HostValue{
                    static_cast<int32_t>(env->CallStaticIntMethodA(hostClass, method.id, args))};
            case HostResultKind::FLOAT:
                return HostValue{
                    static_cast<float>(env->CallStaticFloatMethodA(hostClass, method.id, args))};
        }
        return {};
    }

    void reportException(JNIEnv* env, const Method& method) const {
        const std::string name(method.spec->name);
        // Taking the exception also clears it, so this thread can go on using JNI. The log key
        // holds class and method, so one throwing method doesn't silence the report of another.
        const std::string thrown = takeException(env);
        engine::logOnce("jni-host-threw:" + className + "." + name,
                        "host: " + className + "." + name + " threw " + thrown +
                            "; the bridge uses its default");
    }
};

JniHost::JniHost(std::shared_ptr<State> state) : state_(std::move(state)) {}

// Builds the JNI descriptor: TEXT with BOOL gives "(Ljava/lang/String;)Z", and no argument with
// None gives "()V". A Java method with other types isn't found under it and counts as missing.
std::string JniHost::signatureOf(HostArgKind arg, HostResultKind result) {
    std::string sig = "(";
    if (arg == HostArgKind::TEXT) {
        sig += "Ljava/lang/String;";
    } else if (arg == HostArgKind::INT) {
        sig += "I";
    }
    sig += ")";
    switch (result) {
        case HostResultKind::None:
            return sig + "V";
        case HostResultKind::BOOL:
            return sig + "Z";
        case HostResultKind::INT:
            return sig + "I";
        case HostResultKind::FLOAT:
            return sig + "F";
    }
    return sig + "V";
}

std::unique_ptr<JniHost> JniHost::create(JavaVM* vm, const std::string& className,
                                         std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) {
            *error = message;
        }
        return nullptr;
    };
    JNIEnv* env = vm ? envOfThisThread(vm) : nullptr;
    if (!env) {
        return fail("no Java VM to reach the host class " + className);
    }
    const jclass local = env->FindClass(slashedName(className).c_str());
    if (!local) {
        return fail("cannot load the host class " + className + ": " + takeException(env));
    }
    auto state = std::make_shared<State>();
    state->vm = vm;
    state->className = dottedName(className);
    // The local reference is valid only on this thread and for the current native call. Handlers
    // run later and perhaps on other threads, so they need a global one.
    state->hostClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!state->hostClass) {
        return fail("cannot hold the host class " + className + ": " + takeException(env));
    }
    for (const HostMethod& method : HostMethods::all()) {
        const std::string name(method.name);
        const jmethodID id = env->GetStaticMethodID(state->hostClass, name.c_str(),
                                                    signatureOf(method.arg, method.result).c_str());
        if (id) {
            state->methods.push_back({&method, id});
        } else {
            takeException(env);  // NoSuchMethodError: the method is simply not there
            state->missing.push_back(name);
        }
    }
    if (!state->missing.empty()) {
        std::string names;
        for (const std::string& name : state->missing) {
            names += (names.empty() ? "" : ", ") + name;
        }
        engine::log("host: " + state->className + " lacks " + names +
                    "; they answer their defaults");
    }
    return std::unique_ptr<JniHost>(new JniHost(std::move(state)));
}

void JniHost::install(HostRegistry& registry) const {
    // Removed so that a handler registered earlier under the same name doesn't answer in place of
    // the default.
    for (const std::string& name : state_->missing) {
        registry.remove(name);
    }
    for (size_t i = 0; i < state_->methods.size(); ++i) {
        const State::Method& method = state_->methods[i];
        // The handler holds its own share of the state, so it works after the JniHost is
        // destroyed. The index stays valid because methods isn't changed after create().
        registry.add(std::string(method.spec->name), method.spec->arg, method.spec->result,
                     [state = state_, i](const HostArg& arg) {
                         return state->call(state->methods[i], arg);
                     });
    }
}

// Names come in HostMethods order, the order in which create() looked them up.
std::vector<std::string> JniHost::foundMethods() const {
    std::vector<std::string> names;
    for (const State::Method& method : state_->methods) {
        names.emplace_back(method.spec->name);
    }
    return names;
}

std::vector<std::string> JniHost::missingMethods() const { return state_->missing; }
