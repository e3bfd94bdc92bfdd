/*
 * Describes the game's sounds as data: each effect is a name, a length in seconds and a list of
 * voices that start at their own times and overlap. Small helpers build a steady tone, a pitch
 * slide or a two-part bell note, and each effect function layers them. No samples are computed
 * here. In each effect the length reaches at least to the end of its last voice, so lengthening or
 * delaying a voice may mean raising it too.
 */
#include "Effects.h"

namespace sfx {

namespace {

// Equal-tempered pitches used below (Hz).
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00, A4 = 440.00, C5 = 523.25, D5 = 587.33,
                 E5 = 659.25, G5 = 783.99, A5 = 880.00, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

// Both ends of the pitch range get the same value, which holds the note steady. Attack and vibrato
// keep the defaults of Voice unless the caller sets them afterwards.
Voice tone(double start, double length, double freq, Wave wave, double gain, double decay) {
    Voice v;
    v.start = start;
    v.length = length;
    v.freqFrom = v.freqTo = freq;
    v.wave = wave;
    v.gain = gain;
    v.decay = decay;
    return v;
}

Voice glide(double start, double length, double from, double to, Wave wave, double gain,
            double decay) {
    Voice v = tone(start, length, from, wave, gain, decay);
    v.freqTo = to;
    return v;
}

// A bell note with a soft octave shimmer above it.
void bell(std::vector<Voice>& voices, double start, double length, double freq, double gain) {
    voices.push_back(tone(start, length, freq, Wave::BELL, gain, 4.5));
    // Twice the frequency is one octave up. This partial is quieter, shorter and has a larger
    // decay value than the main note.
    voices.push_back(tone(start, length * 0.7, freq * 2.0, Wave::SINE, gain * 0.18, 7.0));
}

Effect buttonPress() {
    return {"buttonPress",
            0.12,
            {glide(0, 0.1, 900, 620, Wave::SINE, 1.0, 38),
             glide(0, 0.02, 5000, 3000, Wave::NOISE, 0.25, 120)}};
}

Effect buttonBack() {
    return {"buttonBack",
            0.13,
            {glide(0, 0.11, 560, 360, Wave::SINE, 1.0, 34),
             glide(0, 0.02, 3500, 2000, Wave::NOISE, 0.2, 120)}};
}

Effect levelStart() {
    Effect e{"levelStart", 0.6, {}};
    bell(e.voices, 0.0, 0.35, C5, 0.8);
    bell(e.voices, 0.12, 0.45, G5, 0.9);
    return e;
}

// Four rising notes start 0.09 s apart while the gain climbs from 0.7 to 1.0. The closing high
// tone at 0.36 falls where a fifth note would start.
Effect levelSuccess() {
    Effect e{"levelSuccess", 0.95, {}};
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        bell(e.voices, i * 0.09, 0.6, notes[i], 0.7 + 0.1 * i);
    }
    e.voices.push_back(tone(0.36, 0.55, E6, Wave::SINE, 0.15, 5));
    return e;
}

Effect levelUp() {
    Effect e{"levelUp", 1.6, {}};
    const double notes[] = {C5, E5, G5, C6, E6};
    for (int i = 0; i < 5; ++i) {
        bell(e.voices, i * 0.1, 0.5, notes[i], 0.6 + 0.08 * i);
    }
    // The held chord enters at 0.5, one beat after the fifth note at 0.4, and its 1.1 s end
    // exactly at the effect's 1.6.
    for (double f : {C5, E5, G5, C6}) {
        Voice v = tone(0.5, 1.1, f, Wave::TRIANGLE, 0.28, 2.6);
        v.attack = 0.03;
        v.vibrato = 0.004;
        e.voices.push_back(v);
    }
    // The factor cycles through 1, 1.06 and 1.12, so the six sparkles climb twice over the same
    // three pitches.
    for (int i = 0; i < 6; ++i) {
        e.voices.push_back(
            tone(0.55 + i * 0.11, 0.25, G6 * (1 + 0.06 * (i % 3)), Wave::SINE, 0.12, 12));
    }
    return e;
}

Effect placePiece() {
    return {"placePipe",
            0.2,
            {glide(0, 0.16, 320, 170, Wave::SINE, 1.0, 22),
             glide(0, 0.05, 1800, 600, Wave::NOISE, 0.45, 60),
             tone(0.0, 0.04, 1400, Wave::TRIANGLE, 0.15, 90)}};
}

Effect gameOver() {
    Effect e{"1010gameOver", 0.95, {}};
    const double notes[] = {G4, E4, C4};
    for (int i = 0; i < 3; ++i) {
        // Each note sags by 6 percent, so G4 slides from 392 to about 368 Hz. The sine below runs
        // from 0.5 to 0.47 of the note, exactly half of that slide, and so stays an octave under
        // it.
        Voice v = glide(i * 0.2, 0.45, notes[i], notes[i] * 0.94, Wave::TRIANGLE, 0.8, 4.0);
        v.attack = 0.01;
        v.vibrato = 0.006;
        e.voices.push_back(v);
        e.voices.push_back(
            glide(i * 0.2, 0.35, notes[i] * 0.5, notes[i] * 0.47, Wave::SINE, 0.5, 5.0));
    }
    return e;
}

Effect placeStone() {
    return {"1010placeStone",
            0.14,
            {glide(0, 0.12, 240, 160, Wave::SINE, 1.0, 30),
             glide(0, 0.04, 2500, 800, Wave::NOISE, 0.5, 70)}};
}

// The pitch rises from 420 to 1300 Hz, whereas the two placing sounds fall.
Effect stonePop() {
    return {"1010stonePop",
            0.12,
            {glide(0, 0.07, 420, 1300, Wave::SINE, 1.0, 30),
             glide(0, 0.02, 6000, 4000, Wave::NOISE, 0.15, 150)}};
}

Effect praiseSmall() {
    Effect e{"1010Text1", 0.8, {}};
    bell(e.voices, 0.0, 0.5, E5, 0.8);
    bell(e.voices, 0.1, 0.6, A5, 0.9);
    e.voices.push_back(tone(0.2, 0.5, C6, Wave::SINE, 0.2, 6));
    return e;
}

Effect praiseBig() {
    Effect e{"1010Text2", 1.3, {}};
    // Doubling D5 gives the D between C6 and E6, so the run keeps rising.
    const double notes[] = {C5, E5, G5, C6, D5 * 2, E6};
    for (int i = 0; i < 6; ++i) {
        bell(e.voices, i * 0.07, 0.55, notes[i], 0.55 + 0.07 * i);
    }
    // The chord starts at 0.42, the next step after six notes spaced 0.07 s apart.
    for (double f : {G5, C6, E6}) {
        Voice v = tone(0.42, 0.85, f, Wave::TRIANGLE, 0.2, 3.2);
        v.attack = 0.02;
        v.vibrato = 0.005;
        e.voices.push_back(v);
    }
    (void)A4;
    return e;
}

}  // namespace

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid between calls.
const std::vector<Effect>& gameEffects() {
    static const std::vector<Effect> effects = {
        buttonPress(), levelStart(), levelSuccess(), levelUp(),     buttonBack(), placePiece(),
        gameOver(),    placeStone(), stonePop(),     praiseSmall(), praiseBig()};
    return effects;
}

}  // namespace sfx
