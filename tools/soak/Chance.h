// A seeded generator, with the two questions that the soak tools keep asking of it.
#pragma once

#include <iterator>

#include "engine/core/Random.h"

namespace yumbo::soak {

class Chance : public RandomGenerator {
public:
    using RandomGenerator::RandomGenerator;

    bool OneIn(int times) { return Range(0, times) == 0; }
    // `choices` must not be empty.
    template <class Choices>
    auto& Pick(Choices& choices) {
        return choices[Range(0, static_cast<int>(std::size(choices)))];
    }
};

}  // namespace yumbo::soak
