#pragma once
// 16-bit mono PCM WAV files.

#include <string>
#include <vector>

namespace sfx {

/// Writes samples in -1..1 as 16-bit mono at `sampleRate`; false when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace sfx
