#pragma once
// The level-end panel's count of the pack share still left until the crown: its first text,
// the ticks that count it down from the share before the map to the share after it, and the
// six-character text of each tick. Plain values, so the texts can be checked without a panel.
#include <string>

class LevelEndPanelCountdown {
public:
    /// Mark of a countdown that has ended.
    static constexpr float FINISHED = -20.0f;
    /// Ticks per countdown; the share moves this fraction of the way each tick.
    static constexpr int TICKS = 100;
    /// Ticks per pulse of the percentage label.
    static constexpr int TICKS_PER_PULSE = 40;
    /// Seconds between ticks.
    static constexpr float TICK_INTERVAL = 0.01f;

    /// What a tick asks the panel to show.
    enum class Tick { NOTHING, COUNTING, FINAL_SHARE, COMPLETED };

    LevelEndPanelCountdown() = default;
    /// A countdown for the pack share done before (`doneBefore`) and after (`doneAfter`) the map.
    LevelEndPanelCountdown(float doneBefore, float doneAfter, bool interstitialShown);

    /// The percentage label's text before the first tick.
    std::string firstText() const;
    /// Whether the panel counts at all (the share changed and no interstitial was shown).
    bool counts() const { return counting; }
    /// Extra runs of the tick after the first one (normally 100).
    unsigned int repeatCount() const { return repeats; }
    /// Pulses of the percentage label while counting.
    int pulseCount() const { return static_cast<int>(repeats) / TICKS_PER_PULSE; }

    /// One tick; `text` receives the label's new text for COUNTING and FINAL_SHARE. The last
    /// scheduled tick always ends the count, so rounding never leaves it short of the target.
    Tick tick(std::string& text);
    bool isFinished() const { return current == FINISHED; }
    float getCurrent() const { return current; }
    float getTarget() const { return target; }
    float getStep() const { return step; }

    /// "%02.02f%%" of `percent`: the first text.
    static std::string formatFirst(float percent);
    /// "%.02f%%" of `percent`: the final share when the pack is not complete.
    static std::string formatFinal(float percent);
    /// Two digits, a point, two digits and '%' of the fraction `v` (a space for a leading 0).
    static std::string tickerText(float v);

private:
    float before = 0.0f;
    float target = 0.0f;
    float current = FINISHED;
    float step = 0.0f;
    unsigned int repeats = 0;
    unsigned int ticksRun = 0;
    bool interstitial = false;
    bool counting = false;
};
