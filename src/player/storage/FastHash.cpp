/*
 * Computes the 32-bit xxHash of a buffer. StoredText names hashed files by it, so a changed result
 * would leave existing files unfound. Input is consumed from the front in 16-byte stripes, then
 * 4-byte words, then single bytes, and Avalanche mixes the outcome; 23 bytes make one stripe, one
 * word and three bytes.
 */
#include "player/api/FastHash.h"

#include <array>
#include <bit>

namespace yumbo::FastHash {
namespace {

constexpr uint32_t PRIME32_1 = 2654435761u;
constexpr uint32_t PRIME32_2 = 2246822519u;
constexpr uint32_t PRIME32_3 = 3266489917u;
constexpr uint32_t PRIME32_4 = 668265263u;
constexpr uint32_t PRIME32_5 = 374761393u;

constexpr size_t kWordSize = 4;
constexpr size_t kStripeSize = 4 * kWordSize;

// Takes one little-endian word off the front.
uint32_t TakeWord(std::span<const uint8_t>& bytes) {
    uint32_t word = 0;
    for (size_t i = 0; i < kWordSize; ++i) word |= uint32_t{bytes[i]} << (8 * i);
    bytes = bytes.subspan(kWordSize);
    return word;
}

// Advances the caller's span, leaving fewer than 16 bytes for the later loops. Unsigned
// wrap-around is part of the arithmetic.
uint32_t TakeStripes(std::span<const uint8_t>& bytes, uint32_t seed) {
    std::array lanes{seed + PRIME32_1 + PRIME32_2, seed + PRIME32_2, seed, seed - PRIME32_1};
    while (bytes.size() >= kStripeSize) {
        for (uint32_t& lane : lanes) lane = std::rotl(lane + TakeWord(bytes) * PRIME32_2, 13) * PRIME32_1;
    }
    return std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
}

// Multiplication carries changes only towards higher bits, so the shifts fold them back into the
// lower ones.
uint32_t Avalanche(uint32_t hash) {
    hash = (hash ^ (hash >> 15)) * PRIME32_2;
    hash = (hash ^ (hash >> 13)) * PRIME32_3;
    return hash ^ (hash >> 16);
}

}  // namespace

uint32_t CalculateHash(std::span<const uint8_t> buf, uint32_t seed) {
    // Taken before TakeStripes shortens the span, since the hash includes the full length.
    const auto length = static_cast<uint32_t>(buf.size());
    uint32_t hash = (buf.size() >= kStripeSize ? TakeStripes(buf, seed) : seed + PRIME32_5) + length;
    while (buf.size() >= kWordSize) hash = std::rotl(hash + TakeWord(buf) * PRIME32_3, 17) * PRIME32_4;
    for (uint8_t byte : buf) hash = std::rotl(hash + byte * PRIME32_5, 11) * PRIME32_1;
    return Avalanche(hash);
}

uint32_t CalculateHash(std::string_view text, uint32_t seed) {
    return CalculateHash(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), seed);
}

}  // namespace yumbo::FastHash
