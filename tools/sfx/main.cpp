// sfx <out folder>: writes <name>.wav for every effect of the game.

#include <cstdio>
#include <filesystem>

#include "Effects.h"
#include "WavWriter.h"

namespace {
constexpr double PEAK = 0.89;  // -1 dBFS: loud, with room for the encoder's overshoot
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfx <out folder>\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    for (const sfx::Effect& e : sfx::gameEffects()) {
        if (!sfx::writeWav((out / (e.file + ".wav")).string(), sfx::render(e, PEAK),
                           sfx::SAMPLE_RATE)) {
            std::fprintf(stderr, "sfx: cannot write %s.wav\n", e.file.c_str());
            return 1;
        }
    }
    return 0;
}
