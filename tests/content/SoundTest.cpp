/*
 * Decodes the WAV files of the clips and checks length, peak, loudness and loop seam as plain
 * numbers. Samples gives no samples for a file that it cannot read, so the length assertions come
 * before the measures and stop the test there. The last test adds decoded clips into one buffer,
 * as a mixer would.
 */
#include <cstring>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "gameflow/api/EClipName.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using SoundTest = WorldTest;

constexpr size_t kSampleRate = 44100;

// The left channel, from -1 to 1.
std::vector<float> Samples(EClipName clip) {
    // After 44 bytes of header come frames of two 16-bit samples: a step of 4 that copies 2 bytes
    // keeps the left one.
    constexpr size_t kHeaderBytes = 44;
    const auto bytes = files::Read(Device::ContentFolder() / "sounds" / (ClipFileName(clip) + ".wav")).value_or("");
    std::vector<float> samples;
    for (size_t at = kHeaderBytes; at + 4 <= bytes.size(); at += 4) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        samples.push_back(static_cast<float>(sample) / INT16_MAX);
    }
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double LoudestTenthInDecibels(const std::vector<float>& samples) {
    constexpr size_t kWindow = kSampleRate / 10;
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // From sample 4410 on, the square that leaves the window is taken off, so energy covers
        // one tenth of a second.
        energy += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
        loudest = std::max(loudest, energy);
    }
    return 10 * std::log10(loudest / kWindow);
}

TEST_F(SoundTest, EveryClipIsThereAudibleUnclippedAndOfEvenLoudness) {
    for (int id = 0; id < kClipCount; ++id) {
        SCOPED_TRACE(ClipFileName(static_cast<EClipName>(id)));
        const auto samples = Samples(static_cast<EClipName>(id));
        ASSERT_GT(samples.size(), kSampleRate / 20);
        EXPECT_LT(Peak(samples), 0.5);
        EXPECT_NEAR(LoudestTenthInDecibels(samples), -24, 8);
    }
}

TEST_F(SoundTest, MusicIsLongAndLoopsWithoutAClick) {
    using enum EClipName;
    for (EClipName clip : {MainMenuMusic, GameMusic1, GameMusic2, GameMusic3}) {
        const auto samples = Samples(clip);
        ASSERT_GE(samples.size(), 30 * kSampleRate) << ClipFileName(clip);
        // In a loop the first sample follows the last, and a jump between them is heard as a
        // click.
        EXPECT_NEAR(samples.back(), samples.front(), 0.005) << ClipFileName(clip);
    }
}

TEST_F(SoundTest, AFullBoardBlastDoesNotOverloadTheMix) {
    using enum EClipName;
    std::vector<float> mix = Samples(GameMusic1);
    size_t start = 0;
    for (EClipName clip : {CubeCubeBlast, BombExplosion, RocketExplosion, BeadBlast1, IceBlast, BallBlast1,
                           BubbleBlast1, PrisonBlast, BombExplosion, CandyJarBlast, PumpkinBlast, StarsInGame3}) {
        const auto samples = Samples(clip);
        for (size_t i = 0; i < samples.size(); ++i) mix.at(start + i) += samples[i];
        // 735 samples, a sixtieth of a second: the blasts overlap almost wholly.
        start += kSampleRate / 60;
    }
    EXPECT_LT(Peak(mix), 1);
}

}  // namespace
}  // namespace yumbo
