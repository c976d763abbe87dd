// Reads a wave file a little at a time, so that a sound costs neither memory nor a pause to load it. It takes only what
// the sound baker writes: 16-bit stereo at 44.1 kHz after a plain header.
#pragma once

#include <filesystem>
#include <fstream>
#include <span>

namespace yumbo {

class WaveStream {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    WaveStream(const std::filesystem::path& file, bool loops);

    // Zero for a file that is missing or of another form.
    std::size_t Bytes() const { return _bytes; }
    // After the end comes the start again, or else silence.
    void Fill(std::span<char> samples);

private:
    std::ifstream _file;
    bool _loops;
    std::size_t _bytes = 0;
};

}  // namespace yumbo
