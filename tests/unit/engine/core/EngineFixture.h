#pragma once
// A running scene for engine tests; torn down after each test so no state leaks between them.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(engine::Size(1080, 1920));
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH);
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override { director->reset(); }
    /// Runs `frames` frames of 1/60 s.
    void frames(int frames) {
        for (int i = 0; i < frames; ++i) director->step(1.0f / 60.0f);
    }
    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};
