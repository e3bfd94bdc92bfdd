// One frame's update (timers, actions, scene switch check) over a tree of 2,000 nodes that all
// run actions, without drawing; and the removal of a large tree of animated nodes, whose cost
// must grow with the number of nodes, not with its square.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

constexpr int NODES = 2000;
constexpr int NODES_PER_GROUP = 20;

engine::Scene* buildBusyScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    Node* group = nullptr;
    for (int i = 0; i < NODES; ++i) {
        if (i % NODES_PER_GROUP == 0) {
            group = Node::create();
            scene->addChild(group);
        }
        Node* node = Node::create();
        node->setContentSize({10, 10});
        group->addChild(node, i % 3);
        // A mix of what screens run: endless loops, eased moves and sequences.
        node->runAction(
            RepeatForever::create(RotateBy::create(1.0f + static_cast<float>(i % 7), 360.0f)));
        node->runAction(RepeatForever::create(static_cast<ActionInterval*>(
            Sequence::create({EaseExponentialOut::create(MoveBy::create(0.5f, Vec2(5, 0))),
                              MoveBy::create(0.5f, Vec2(-5, 0))}))));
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
    state.counters["nodes"] = NODES;
    director->reset();
}
BENCHMARK(BM_FrameUpdateTwoThousandNodes)->Unit(benchmark::kMicrosecond);

// A backdrop-sized tree: every node drifts for ever, as the diamond tiles do.
void BM_RemoveAnimatedTree(benchmark::State& state) {
    using namespace engine;
    const int nodes = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    director->reset();
    director->setFrameDrawer(nullptr);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->step(1.0f / 60.0f);
    for (auto _ : state) {
        state.PauseTiming();
        Node* tree = Node::create();
        for (int i = 0; i < nodes; ++i) {
            Node* node = Node::create();
            tree->addChild(node);
            node->runAction(RepeatForever::create(MoveBy::create(0.2f, Vec2(5, 0))));
        }
        scene->addChild(tree);
        state.ResumeTiming();
        tree->removeFromParent();
    }
    state.counters["nodes"] = nodes;
    director->reset();
}
BENCHMARK(BM_RemoveAnimatedTree)->Arg(4096)->Arg(32768)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
