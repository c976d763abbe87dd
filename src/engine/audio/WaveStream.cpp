/*
 * Checks the header once on opening, then hands out the bytes after it piece by piece.
 */
#include "engine/audio/WaveStream.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace yumbo {
namespace {

// Read straight over the first 44 bytes of the file, so the order and sizes of the fields must not
// change.
struct Header {
    char riff[4];
    std::uint32_t fileBytes;
    char waveAndFormat[8];
    std::uint32_t formatBytes;
    std::uint16_t compression;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t frameBytes;
    std::uint16_t bits;
    char data[4];
    std::uint32_t dataBytes;
};

}  // namespace

WaveStream::WaveStream(const std::filesystem::path& file, bool loops) : _file(file, std::ios::binary), _loops(loops) {
    Header header{};
    _file.read(reinterpret_cast<char*>(&header), sizeof header);
    const bool isPlain = _file && std::string_view(header.data, sizeof header.data) == "data";
    if (isPlain && header.channels == kChannels && header.sampleRate == kSampleRate && header.bits == 16) {
        _bytes = header.dataBytes;
    }
}

void WaveStream::Fill(std::span<char> samples) {
    const auto readOn = [&] {
        const auto count = _file.read(samples.data(), std::ssize(samples)).gcount();
        // Leaves only the part still to be filled.
        samples = samples.subspan(count);
        return count > 0;
    };
    readOn();
    while (_loops && !samples.empty()) {
        // Reading past the end sets the fail bit, and seekg does nothing until it is cleared.
        _file.clear();
        _file.seekg(sizeof(Header));
        // Without this a file with no samples would loop forever.
        if (!readOn()) break;
    }
    std::ranges::fill(samples, 0);
}

}  // namespace yumbo
