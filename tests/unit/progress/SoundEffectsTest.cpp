/*
 * Checks which sound files the store asks for, using a backend that records calls instead of
 * playing them. Each test triggers sounds through CollectionDB and then reads the recorded calls,
 * either whole or reduced by played() to the files that were started.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "engine/platform/Audio.h"

namespace {

class SoundEffectsTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        auto recorder = std::make_unique<engine::RecordingAudioBackend>();
        // The raw pointer must be taken before the move below, which hands ownership to Audio and
        // leaves recorder empty.
        recording = recorder.get();
        engine::Audio::getInstance()->setBackend(std::move(recorder));
    }

    std::vector<std::string> played() const {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : recording->calls()) {
            if (call.op == "play") {
                files.push_back(call.file);
            }
        }
        return files;
    }

    // Not owned: it is valid only as long as Audio keeps this backend.
    engine::RecordingAudioBackend* recording = nullptr;
};

TEST_F(SoundEffectsTest, PreloadsEveryEffectInIdOrder) {
    CollectionDB::preloadSounds();
    std::vector<std::string> preloaded;
    for (const engine::AudioCall& call : recording->calls()) {
        EXPECT_EQ(call.op, "preload");
        preloaded.push_back(call.file);
    }
    const std::vector<std::string> expected = {
        "buttonPress.mp3",  "levelStart.mp3", "levelSuccess.mp3", "levelUp.mp3",
        "buttonBack.mp3",   "placePipe.mp3",  "1010gameOver.mp3", "1010placeStone.mp3",
        "1010stonePop.mp3", "1010Text1.mp3",  "1010Text2.mp3"};
    EXPECT_EQ(preloaded, expected);
}

TEST_F(SoundEffectsTest, PlaysOnceAtFullVolumeWhicheverFormIsUsed) {
    db()->playSE(SE_BUTTON_PRESS);
    db()->playSE(SE_PLACE_PIECE, 1.0f);
    db()->playSE(SE_1010_TEXT2, 1.0f, 0.6f);
    // Calls of every kind are counted, so three plays must leave exactly three records. The extra
    // arguments, such as 0.6, do not change the recorded volume.
    ASSERT_EQ(recording->calls().size(), 3u);
    for (const engine::AudioCall& call : recording->calls()) {
        EXPECT_FALSE(call.loop);
        EXPECT_FLOAT_EQ(call.volume, 1.0f);
    }
    EXPECT_EQ(played(),
              (std::vector<std::string>{"buttonPress.mp3", "placePipe.mp3", "1010Text2.mp3"}));
}

TEST_F(SoundEffectsTest, SilentWhenSwitchedOffOrForNoSound) {
    db()->playSE(SE_NONE);
    // The switch must silence both the short and the long form of playSE().
    db()->setAudioState(false);
    db()->playSE(SE_BUTTON_PRESS);
    db()->playSE(SE_LEVEL_UP, 1.0f, 0.6f);
    EXPECT_TRUE(played().empty());

    // Dropped effects are not replayed when sound comes back.
    db()->setAudioState(true);
    db()->playSE(SE_BUTTON_BACK);
    EXPECT_EQ(played(), (std::vector<std::string>{"buttonBack.mp3"}));
}

TEST_F(SoundEffectsTest, UnknownIdPlaysNothing) {
    // Ids outside the sound table are ignored at both ends, above the last sound and below zero.
    db()->playSE(SE_COUNT);
    db()->playSE(-2);
    EXPECT_TRUE(played().empty());
}

}  // namespace
