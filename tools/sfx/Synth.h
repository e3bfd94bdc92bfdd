#pragma once
// A tiny additive synthesizer: timed voices with a pitch glide, a few waveforms and an
// attack/decay envelope, mixed into one mono buffer, then normalized with faded edges.

#include <string>
#include <vector>

namespace sfx {

constexpr int SAMPLE_RATE = 44100;

enum class Wave { SINE, TRIANGLE, SOFT_SQUARE, NOISE, BELL };

struct Voice {
    double start = 0;       ///< seconds from the effect's start
    double length = 0.1;    ///< seconds, including the decay
    double freqFrom = 440;  ///< Hz at the start
    double freqTo = 440;    ///< Hz at the end (exponential glide)
    Wave wave = Wave::SINE;
    double gain = 1.0;
    double attack = 0.005;  ///< seconds to full level
    double decay = 8.0;     ///< exponential decay rate per second after the attack
    double vibrato = 0;     ///< depth as a fraction of the frequency (6 Hz)
};

struct Effect {
    std::string file;     ///< output name without extension, e.g. "buttonPress"
    double length = 0.2;  ///< seconds of the whole effect
    std::vector<Voice> voices;
};

/// Renders the effect, normalized to `peak` (0..1) with short fades at both ends.
std::vector<float> render(const Effect& effect, double peak);

}  // namespace sfx
