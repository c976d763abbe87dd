// bake_sound RECIPES OUT: renders every recipe in a folder to a WAV file, on all cores.
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <future>

#include "Synthesis.h"

namespace {

// Builds the whole file in memory and writes it in one go. Both channels must have the same
// length, since the first one sets the size.
void WriteWav(const bake::Stereo& sound, const std::filesystem::path& file) {
    std::string bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        // Lowest byte first, as WAV requires: 36 becomes 36, 0, 0, 0.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    constexpr int kFrameBytes = 4;
    const auto dataBytes = static_cast<uint32_t>(sound[0].size() * kFrameBytes);
    bytes += "RIFF";
    // The 36 bytes are what follows this field before the samples: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of this chunk
    put(1, 2);   // uncompressed
    put(2, 2);   // channels
    put(bake::kSampleRate, 4);
    put(bake::kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2);  // bits
    bytes += "data";
    put(dataBytes, 4);
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // Samples alternate between left and right. A negative value keeps its two's complement in
        // the low bytes: -0.25 becomes -8192, stored as 00 E0.
        for (const auto& channel : sound) put(static_cast<uint32_t>(std::lround(channel[i] * INT16_MAX)), 2);
    }
    // Flushing here makes a failed write show in the stream's state while it can still be tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: bake_sound RECIPES OUT");
    const auto book = bake::Cookbook::Read(argv[1]);
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker only, so no recipe is rendered twice.
        // The book is only read from here on.
        for (size_t i = next++; i < book.recipes.size(); i = next++) {
            WriteWav(bake::Render(book.recipes[i], book.voices), out / (book.recipes[i].name + ".wav"));
        }
    };
    // The number of cores may be reported as 0, when it is unknown.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get() rethrows what a worker threw. The futures' destructors then wait for the other
    // workers, which still use the variables above.
    for (auto& worker : workers) worker.get();
} catch (const std::exception& error) {
    std::fprintf(stderr, "bake_sound: %s\n", error.what());
    return 1;
}
