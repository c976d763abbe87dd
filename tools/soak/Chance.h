// A seeded generator, with the questions that the soak tools keep asking of it.
#pragma once

#include <functional>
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
    // Each choice as often as its weight says; their sum must be positive.
    template <class Choices, class Weight>
    auto& PickByWeight(Choices& choices, Weight weight) {
        int total = 0;
        for (const auto& choice : choices) total += std::invoke(weight, choice);
        auto chosen = std::begin(choices);
        for (int lot = Range(0, total); lot >= std::invoke(weight, *chosen); ++chosen)
            lot -= std::invoke(weight, *chosen);
        return *chosen;
    }
};

}  // namespace yumbo::soak
