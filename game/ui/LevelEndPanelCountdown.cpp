/*
 * Counts the share of a pack still to do, 1 minus the share done, down to its new value. The
 * constructor derives the start, step and number of runs; firstText() serves the label before the
 * first tick, and tick() then moves the share until it marks itself FINISHED.
 */
#include "game/ui/LevelEndPanelCountdown.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {
// A share of exactly 0 before would make the first text read 100.00%, which does not fit.
constexpr float SMALLEST_BEFORE = 0.0001f;
constexpr float PERCENT = 100.0f;

// Keeps the last decimal place, so 62 gives '2'. Negative values would fall below '0'; tick() only
// formats shares above a target that is at least 0.
char digit(int value) { return static_cast<char>('0' + value % 10); }

std::string format(const char* pattern, float percent) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), pattern, static_cast<double>(percent));
    return buffer.data();
}
}  // namespace

LevelEndPanelCountdown::LevelEndPanelCountdown(float doneBefore, float doneAfter,
                                               bool interstitialShown)
    : before(doneBefore == 0.0f ? SMALLEST_BEFORE : doneBefore),
      target(std::max(0.0f, 1.0f - doneAfter)),
      interstitial(interstitialShown) {
    counting = doneAfter != before && !interstitialShown;
    // Leaving current at FINISHED makes tick() answer NOTHING.
    if (!counting) {
        return;
    }
    current = 1.0f - before;
    step = (doneAfter - before) / static_cast<float>(TICKS);
    // About 100 by construction, but rounding and the cast below may make it 99.
    const float ticks = (doneAfter - before) / step;
    repeats = ticks > 0.0f ? static_cast<unsigned int>(ticks) : 0U;
}

std::string LevelEndPanelCountdown::firstText() const {
    return formatFirst(PERCENT * (interstitial ? target : 1.0f - before));
}

LevelEndPanelCountdown::Tick LevelEndPanelCountdown::tick(std::string& text) {
    if (current == FINISHED) {
        return Tick::NOTHING;
    }
    ++ticksRun;
    current -= step;
    const bool lastTick = ticksRun > repeats;
    if (target >= current || lastTick) {
        current = FINISHED;
        if (target <= 0.0f) {
            return Tick::COMPLETED;
        }
        text = formatFinal(PERCENT * target);
        return Tick::FINAL_SHARE;
    }
    text = tickerText(current);
    return Tick::COUNTING;
}

std::string LevelEndPanelCountdown::formatFirst(float percent) {
    return format("%02.02f%%", percent);
}

std::string LevelEndPanelCountdown::formatFinal(float percent) {
    return format("%.02f%%", percent);
}

std::string LevelEndPanelCountdown::tickerText(float v) {
    std::string text(6, ' ');
    // 0.625 reads "62.50%" and 0.0625 reads " 6.25%"; further decimals are cut, not rounded.
    text[0] = v < 0.1f ? ' ' : digit(static_cast<int>(10.0f * v));
    text[1] = digit(static_cast<int>(100.0f * v));
    text[2] = '.';
    text[3] = digit(static_cast<int>(1000.0f * v));
    text[4] = digit(static_cast<int>(10000.0f * v));
    text[5] = '%';
    return text;
}
