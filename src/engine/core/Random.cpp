#include "engine/core/Random.h"

#include "engine/core/Local.h"
#include "engine/core/World.h"

namespace yumbo {
namespace {

struct WorldGenerator {
    RandomGenerator generator{World::Current().Outside().seed};
};

RandomGenerator& Generator() { return Local<WorldGenerator>().generator; }

}  // namespace

RandomGenerator::RandomGenerator(uint64_t seed) {
    Next();
    _state += seed;
    Next();
}

uint32_t RandomGenerator::Next() {
    const uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto shifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<uint32_t>(old >> 59);
    return shifted >> rotation | shifted << (-rotation & 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() * count >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * (Next() / double{UINT32_MAX}));
}

int Random::Range(int min, int max) { return Generator().Range(min, max); }
float Random::Range(float min, float max) { return Generator().Range(min, max); }
void Random::InitState(int64_t seed) { Generator() = RandomGenerator(static_cast<uint64_t>(seed)); }

void Random::ReseedFromClock() {
    const uint64_t drawn = Generator().Next();
    Generator() = RandomGenerator(static_cast<uint64_t>(DateTime::UtcNow().ticks) ^ drawn << 32);
}

}  // namespace yumbo
