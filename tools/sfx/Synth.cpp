/*
 * Turns an effect recipe into mono float samples. Voices are computed one at a time and added into
 * a shared buffer, so they can overlap freely. The peak is measured only after the last voice is
 * in, and one gain then scales the whole mix, so a voice's gain matters only relative to the
 * others.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sfx {

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr double EDGE_FADE = 0.004;     // seconds: no click at the start or the end
constexpr double VOICE_RELEASE = 0.01;  // seconds: every voice ends on a fade
constexpr double VIBRATO_HZ = 6.0;

// Deterministic noise, the same on every machine.
struct NoiseSource {
    // Must not be zero: the shifts and xors would then return zero forever. Each voice starts a
    // new source, so noise voices share the same sequence.
    uint32_t state = 0x2545F491u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

double waveAt(Wave wave, double phase, NoiseSource& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::SINE:
            return std::sin(TWO_PI * p);
        case Wave::TRIANGLE:
            return 4.0 * std::fabs(p - 0.5) - 1.0;
        case Wave::SOFT_SQUARE:
            return std::tanh(3.0 * std::sin(TWO_PI * p)) * 0.8;
        case Wave::NOISE:
            return noise.next();
        case Wave::BELL:
            return 0.62 * std::sin(TWO_PI * p) + 0.25 * std::sin(TWO_PI * 2.0 * p) +
                   0.13 * std::sin(TWO_PI * 3.01 * p);
    }
    return 0;
}

void addVoice(const Voice& v, std::vector<float>& out) {
    NoiseSource noise;
    const size_t first = static_cast<size_t>(v.start * SAMPLE_RATE);
    const size_t count = static_cast<size_t>(v.length * SAMPLE_RATE);
    double phase = 0;
    double lowpass = 0;
    // A voice that runs past the effect's end is cut there; the buffer never grows.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // Equal times give equal pitch ratios: 880 to 440 Hz passes about 622 Hz halfway. Both
        // frequencies must be above zero.
        const double glide = v.freqFrom * std::pow(v.freqTo / v.freqFrom, t / v.length);
        const double freq = glide * (1.0 + v.vibrato * std::sin(TWO_PI * VIBRATO_HZ * t));
        // Summing the phase step by step keeps the wave continuous while glide and vibrato change
        // the frequency.
        phase += freq / SAMPLE_RATE;
        // A zero attack skips the ramp, so nothing is divided by zero.
        double env = t < v.attack ? t / v.attack : std::exp(-v.decay * (t - v.attack));
        const double left = v.length - t;
        if (left < VOICE_RELEASE) {
            env *= left / VOICE_RELEASE;
        }
        double s = waveAt(v.wave, phase, noise);
        if (v.wave == Wave::NOISE) {
            // the glide frequency sets the colour of the noise (a one-pole low-pass)
            const double a = std::min(1.0, TWO_PI * freq / SAMPLE_RATE);
            // A lower frequency gives a smaller step and duller noise: 1000 Hz gives a of about
            // 0.14.
            lowpass += a * (s - lowpass);
            s = lowpass * 2.0;
        }
        out[first + i] += static_cast<float>(s * env * v.gain);
    }
}

}  // namespace

std::vector<float> render(const Effect& effect, double peak) {
    std::vector<float> out(static_cast<size_t>(effect.length * SAMPLE_RATE), 0.0f);
    for (const Voice& v : effect.voices) {
        addVoice(v, out);
    }
    float maxAbs = 0;
    for (float s : out) {
        maxAbs = std::max(maxAbs, std::fabs(s));
    }
    // A silent mix keeps scale 0 instead of dividing by zero.
    const double scale = maxAbs > 0 ? peak / maxAbs : 0;
    // 0.004 s at 44100 Hz truncates to 176 samples; the first and last samples become exactly 0.
    const size_t fade = static_cast<size_t>(EDGE_FADE * SAMPLE_RATE);
    for (size_t i = 0; i < out.size(); ++i) {
        double g = scale;
        if (i < fade) {
            g *= static_cast<double>(i) / fade;
        }
        if (out.size() - 1 - i < fade) {
            g *= static_cast<double>(out.size() - 1 - i) / fade;
        }
        out[i] = static_cast<float>(out[i] * g);
    }
    return out;
}

}  // namespace sfx
