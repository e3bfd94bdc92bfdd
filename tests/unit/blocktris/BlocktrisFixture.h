#pragma once
// A running scene for the board, piece and drag tests, torn down after each test; the
// random generator is seeded so every run draws the same.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

class BlocktrisTest : public ::testing::Test {
protected:
    static constexpr unsigned int SEED = 1010;
    void SetUp() override {
        std::srand(SEED);
        director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(engine::Size(1080, 1920));
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH);
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override { director->reset(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director->step(1.0f / 60.0f);
    }
    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};
