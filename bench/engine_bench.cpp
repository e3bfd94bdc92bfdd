// One frame's update (timers, actions, scene switch check) over a tree of 2,000 nodes that all
// run actions, without drawing.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kNodesPerGroup = 20;

engine::Scene* buildBusyScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    Node* group = nullptr;
    for (int i = 0; i < kNodes; ++i) {
        if (i % kNodesPerGroup == 0) {
            group = Node::create();
            scene->addChild(group);
        }
        Node* node = Node::create();
        node->setContentSize({10, 10});
        group->addChild(node, i % 3);
        // A mix of what screens run: endless loops, eased moves and sequences.
        node->runAction(RepeatForever::create(RotateBy::create(1.0f + static_cast<float>(i % 7), 360.0f)));
        node->runAction(RepeatForever::create(static_cast<ActionInterval*>(Sequence::create(
            {EaseExponentialOut::create(MoveBy::create(0.5f, Vec2(5, 0))), MoveBy::create(0.5f, Vec2(-5, 0))}))));
        if (i % 10 == 0) node->schedule([](float) {}, 0.1f, "tick");
    }
    return scene;
}

void BM_FrameUpdateTwoThousandNodes(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameDrawer(nullptr);
    director->runWithScene(buildBusyScene());
    director->step(1.0f / 60.0f);
    for (auto _ : state) director->step(1.0f / 60.0f);
    state.counters["nodes"] = kNodes;
    director->reset();
}
BENCHMARK(BM_FrameUpdateTwoThousandNodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
