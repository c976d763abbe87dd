/*
 * Looks up which metrics belong to an event and the text for a metric, through two stateless
 * switches with an empty result for unlisted values.
 */
#include "services/analytics/EventLists.h"

#include <array>

namespace yumbo {

std::span<const Parameters> EventLists::ParametsInEvent(EventID event) {
    // Static storage is required: the returned span points into these arrays and owns nothing.
    static constexpr std::array levelStart{Parameters::PLvl, Parameters::LvlNum, Parameters::PCin};
    static constexpr std::array levelEnd{Parameters::PLvl, Parameters::LvlNum};
    switch (event) {
        case EventID::LevelStart: return levelStart;
        case EventID::LevelEnd: return levelEnd;
        default: return {};
    }
}

std::string MetricsCalculate::Get(Parameters current) {
    switch (current) {
        case Parameters::LvlNum: return "0";
        case Parameters::PCin: return "k";
        default: return {};
    }
}

}  // namespace yumbo
