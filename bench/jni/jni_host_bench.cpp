// Host calls of one frame through JNI into a JVM that this program starts, beside the same calls
// answered by C++ handlers: what the bridge adds on a phone, per call.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game/host/HostMethods.h"
#include "game/host/ZelInterface.h"
#include "host/jni/JniHost.h"

namespace {
JavaVM* g_vm = nullptr;
std::unique_ptr<JniHost> g_host;  // looked up once, as the game does at start-up
constexpr char HOST_CLASS[] = "benchhost.BenchHost";
constexpr char EVENT_NAME[] = "Square.Beginner.1";
// Must equal the number of calls in oneFrame(), because per_call is divided by it.
constexpr int FRAME_CALLS = 4;

bool startJvm() {
    // The options hold a bare pointer into this string, so it has to stay alive until
    // JNI_CreateJavaVM returns. -Xrs makes the JVM use fewer operating system signals.
    std::string classPath = std::string("-Djava.class.path=") + TC_BENCH_HOST_JAR;
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    JNIEnv* env = nullptr;
    return JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args) == JNI_OK;
}

// Clearing first leaves no C++ handler behind to answer in place of a Java one.
void useJavaHost() {
    ZelInterface::hostRegistry().clear();
    g_host->install(ZelInterface::hostRegistry());
}

void useCppHost() {
    HostRegistry& registry = ZelInterface::hostRegistry();
    registry.clear();
    using namespace host_method;
    // Constant answers, so a frame timed against these handlers costs little more than the
    // registry's own dispatch.
    registry.addFloat(BANNER_RATIO, [] { return 150.0f; });
    registry.addBool(VIDEO_REWARD_STATUS, [] { return false; });
    registry.addBool(VIDEO_REWARD_STATUS_ON_BOARD, [] { return false; });
    registry.addBool(CAN_SHOW_VIDEO_ON_BOARD, [] { return true; });
    registry.addInt(CONSENT_REGION_STATE, [] { return 2; });
    registry.addVoidText(SEND_EVENT,
                         [](const std::string& name) { benchmark::DoNotOptimize(name); });
}

// The polls a Tangram frame makes: banner relayout, and the rewarded-video checks.
void oneFrame() {
    benchmark::DoNotOptimize(ZelInterface::getBannerHeight());
    benchmark::DoNotOptimize(ZelInterface::getVideoReward());
    benchmark::DoNotOptimize(ZelInterface::getVideoRewardOnBoard());
    benchmark::DoNotOptimize(ZelInterface::canShowVideoAdsOnBoard());
}

// Handlers are installed before the timed loop and removed after it, so set-up is not measured and
// the next benchmark starts from an empty registry.
template <typename Call>
void hostCall(benchmark::State& state, bool java, Call call) {
    java ? useJavaHost() : useCppHost();
    for (auto _ : state) {
        call();
    }
    ZelInterface::hostRegistry().clear();
}

void BM_JniHostCall(benchmark::State& state, int which) {
    // Lambdas without captures convert to plain function pointers, which lets one table hold them
    // all. `which` is used as an index unchecked.
    static constexpr void (*CALLS[])() = {
        [] { benchmark::DoNotOptimize(ZelInterface::getBannerHeight()); },
        [] { benchmark::DoNotOptimize(ZelInterface::getVideoReward()); },
        [] { benchmark::DoNotOptimize(ZelInterface::geteucheckstate()); },
        [] { ZelInterface::sendEvent(EVENT_NAME); },
        [] { ZelInterface::callShowVideo(1); },
    };
    hostCall(state, true, CALLS[which]);
}
// The last argument is a position in CALLS, 0 to 4, and the middle one only names the result.
// Reordering the table without these lines would put times under the wrong names.
BENCHMARK_CAPTURE(BM_JniHostCall, float_getBannerRatio, 0);
BENCHMARK_CAPTURE(BM_JniHostCall, bool_getVideoRewardStatus, 1);
BENCHMARK_CAPTURE(BM_JniHostCall, int_getEContUState, 2);
BENCHMARK_CAPTURE(BM_JniHostCall, text_sendAEvent, 3);
BENCHMARK_CAPTURE(BM_JniHostCall, int_callShowRewardedVideo, 4);

// A frame's polls, with the time per call beside the time per frame.
void hostFrame(benchmark::State& state, bool java) {
    hostCall(state, java, oneFrame);
    // kIsRate divides the call count by the elapsed seconds and kInvert flips the result into
    // seconds per call. For example, 1,000 frames in 0.002 s are 4,000 calls, or 2,000,000 a
    // second, which inverts to 0.5 microseconds.
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_CALLS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_JniHostFrame(benchmark::State& state) { hostFrame(state, true); }
BENCHMARK(BM_JniHostFrame);

/// The same frame answered in C++: the bridge's own share.
void BM_CppHostFrame(benchmark::State& state) { hostFrame(state, false); }
BENCHMARK(BM_CppHostFrame);
}  // namespace

int main(int argc, char** argv) {
    if (!startJvm()) {
        std::fprintf(stderr, "jni_host_bench: cannot start a Java VM\n");
        return 1;
    }
    std::string error;
    // Needs the running VM, and comes before any benchmark because useJavaHost() dereferences
    // g_host.
    g_host = JniHost::create(g_vm, HOST_CLASS, &error);
    if (!g_host) {
        std::fprintf(stderr, "jni_host_bench: %s\n", error.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Teardown order matters: handlers go first, then the host that installed them, and the VM
    // last. Left to static destruction, g_host would be released only after its VM was gone.
    ZelInterface::hostRegistry().clear();
    g_host.reset();
    g_vm->DestroyJavaVM();
    return 0;
}
