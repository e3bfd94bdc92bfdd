/*
 * Tests two audio back ends that share one interface: a recorder that only lists the calls it
 * gets, and a mixer that plays real files on SDL's dummy driver. The recorder test goes through
 * the Audio singleton and puts a fresh recorder back at its end. The mixer tests bypass the
 * singleton and drive a back end of their own, which finds its sounds through the search paths of
 * FileUtils. Failure shows as a return value of -1 and in how many lines the developer log has
 * grown.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "unit/engine/platform/PlatformTestDir.h"

using engine::Audio;
using engine::RecordingAudioBackend;

TEST(Audio, RecordsEveryCallUntilARealBackEndIsSet) {
    auto recorder = std::make_unique<RecordingAudioBackend>();
    // Taken before the move, which leaves recorder null. Audio owns the object from then on, so
    // this pointer must not be used after the back end is replaced at the end.
    RecordingAudioBackend* calls = recorder.get();
    Audio* audio = Audio::getInstance();
    audio->setBackend(std::move(recorder));

    audio->preloadEffect("buttonPress.mp3");
    const int first = audio->playEffect("buttonPress.mp3");
    const int second = audio->playEffect("levelUp.mp3", true, 0.6f);
    audio->pauseAll();
    audio->resumeAll();
    audio->end();

    EXPECT_GE(first, 0);
    EXPECT_NE(first, second);
    // Indexes 0 to 5 follow the call order: preload, two plays, pauseAll, resumeAll, and end(),
    // which is recorded as "shutdown". ASSERT stops here because the lines below index into the
    // list.
    ASSERT_EQ(calls->calls().size(), 6u);
    EXPECT_EQ(calls->calls()[0].op, "preload");
    EXPECT_EQ(calls->calls()[2].file, "levelUp.mp3");
    EXPECT_TRUE(calls->calls()[2].loop);
    EXPECT_FLOAT_EQ(calls->calls()[2].volume, 0.6f);
    EXPECT_FALSE(calls->calls()[1].loop);
    EXPECT_EQ(calls->countCalls("play"), 2);
    EXPECT_EQ(calls->countCalls("play", "buttonPress.mp3"), 1);
    EXPECT_EQ(calls->calls()[3].op, "pauseAll");
    EXPECT_EQ(calls->calls()[5].op, "shutdown");

    audio->setBackend(nullptr);  // back to a fresh recorder, never a null back end
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(audio->backend()), nullptr);
}

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that the environment already names. This has to come before
        // the back end is created and opens a device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // headless, also when run outside ctest
        saved_ = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({platform_test::fixture("")});
        mixer_ = engine::createMixerAudioBackend();
    }
    void TearDown() override {
        mixer_->shutdown();
        engine::FileUtils::getInstance()->setSearchPaths(saved_);
    }

    std::unique_ptr<engine::AudioBackend> mixer_;
    std::vector<std::string> saved_;
};

TEST_F(MixerAudioTest, PlaysMp3AndWavHeadless) {
    mixer_->preload("tone.mp3");
    const int mp3 = mixer_->play("tone.mp3", false, 1.0f);
    const int wav = mixer_->play("tone.wav", true, 0.25f);
    EXPECT_GE(mp3, 0);
    EXPECT_GE(wav, 0);
    EXPECT_NE(mp3, wav);  // each effect on its own channel
    mixer_->pauseAll();
    mixer_->resumeAll();
    // Far more effects than channels: the oldest gives way, nothing fails.
    for (int i = 0; i < 40; ++i) {
        // A volume of 2.0, above the 1.0 used elsewhere, must not make the call fail either.
        EXPECT_GE(mixer_->play("tone.wav", false, 2.0f), 0);
    }
    mixer_->shutdown();
    EXPECT_GE(mixer_->play("tone.mp3", false, -1.0f), 0);  // reopens after a shutdown
}

TEST_F(MixerAudioTest, MissingOrBrokenFilesAreLoggedOnceAndPlayNothing) {
    const int before = engine::logLineCount();
    EXPECT_EQ(mixer_->play("no-such-sound.mp3", false, 1.0f), -1);
    EXPECT_EQ(mixer_->play("no-such-sound.mp3", false, 1.0f), -1);
    mixer_->preload("no-such-sound.mp3");
    EXPECT_EQ(mixer_->play("broken.mp3", false, 1.0f), -1);
    EXPECT_EQ(mixer_->play("broken.mp3", false, 1.0f), -1);
    EXPECT_EQ(mixer_->play("../fixtures/tone.mp3", false, 1.0f), -1);  // refused by FileUtils
    // One line each for no-such-sound.mp3, broken.mp3 and the refused path; the repeated plays and
    // the preload add none.
    EXPECT_EQ(engine::logLineCount() - before, 3);
}

TEST_F(MixerAudioTest, WithoutTheMixerLibraryEffectsAreSilentAndSaidOnce) {
    auto missing = engine::createMixerAudioBackend("libno-such-mixer.so.0");
    const int before = engine::logLineCount();
    missing->preload("tone.mp3");
    EXPECT_EQ(missing->play("tone.mp3", false, 1.0f), -1);
    missing->pauseAll();
    missing->resumeAll();
    missing->shutdown();
    EXPECT_EQ(missing->play("tone.wav", false, 1.0f), -1);
    // Six calls, one line: not even the play after shutdown() reports the absent library again.
    EXPECT_EQ(engine::logLineCount() - before, 1);
    // Dropped while the library may still be loading: the helper thread is waited for.
    engine::createMixerAudioBackend().reset();
}
