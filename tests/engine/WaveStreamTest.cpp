/*
 * Checks that a stream of wave data fills buffers of any length across its end, either starting
 * again or giving silence.
 */
#include <gtest/gtest.h>

#include "engine/audio/WaveStream.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"

namespace yumbo {
namespace {

using namespace std::string_literals;

TEST(WaveStreamTest, GoesRoundOrFallsSilentAtTheEnd) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "sound.wav";
    // The s suffix keeps the zero bytes that would otherwise end the string. The data is two
    // frames of four bytes.
    files::Append(
        file, "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0data\x08\0\0\0"s + "abcdefgh");

    for (const auto& [loops, expected] : {std::pair(true, "efghabcdefghabcd"s), {false, "efgh" + std::string(12, 0)}}) {
        WaveStream stream(file, loops);
        EXPECT_EQ(stream.Bytes(), 8u);
        std::string samples(16, '?');
        // Takes abcd, so the next call starts in the middle and runs past the end. It overwrites
        // the whole buffer.
        stream.Fill({samples.data(), 4});
        stream.Fill(samples);
        EXPECT_EQ(samples, expected);
    }
}

}  // namespace
}  // namespace yumbo
