#pragma once
// The host of a phone app: every method of the host table is a static method of one Java class,
// called through JNI. Method IDs are looked up once; a method the class lacks is left out of the
// registry, so the bridge answers its default; a Java exception is cleared, logged once per
// method and also answers the default.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "game/host/HostRegistry.h"

class JniHost {
public:
    /// Finds `className` ("a.b.C" or "a/b/C") with the calling thread's class loader (call it
    /// from a Java thread) and looks up the host methods it has, logging those it lacks. Null
    /// with a message in `error` when the class cannot be loaded.
    static std::unique_ptr<JniHost> create(JavaVM* vm, const std::string& className,
                                           std::string* error = nullptr);

    /// Registers a handler for every host method the class has and removes the others, so that
    /// they answer their defaults. The handlers keep the class alive until they are dropped.
    void install(HostRegistry& registry) const;

    /// Names of the host methods the class has, with the table's signatures, in table order.
    std::vector<std::string> foundMethods() const;
    /// Names of the host methods the class lacks, in table order.
    std::vector<std::string> missingMethods() const;

    /// The JNI signature of a host method of this argument and result, e.g.
    /// "(Ljava/lang/String;)V".
    static std::string signatureOf(HostArgKind arg, HostResultKind result);

private:
    struct State;
    explicit JniHost(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};
