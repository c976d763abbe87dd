// Random numbers from a fixed algorithm (PCG32), so that one seed gives one run on every machine.
#pragma once

#include <cstdint>

namespace yumbo {

// A generator of one's own, for what must not disturb the game's sequence: particles, tools, the server.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0);

    uint32_t Next();
    // From `min` up to but not including `max`; `min` if the range is empty.
    int Range(int min, int max);
    // From `min` to `max`, both included.
    float Range(float min, float max);

private:
    uint64_t _state = 0;
};

// The world's generator.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    // An index into something of that size.
    static int Index(uint64_t size) { return Range(0, static_cast<int>(size)); }

    static void InitState(int64_t seed);
    // Reseeds from the clock, mixed with the world's own seed so that seeded runs still differ from each other.
    static void ReseedFromClock();
};

}  // namespace yumbo
