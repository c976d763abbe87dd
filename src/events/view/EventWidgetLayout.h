// The face that the live events' home-page buttons share: a picture on a coloured medallion over a countdown, and for
// events that collect points a gauge and the clips that drop a point into it.
#pragma once

#include <string>

#include "look/Element.h"

namespace yumbo {

class GameEventWidget;

struct EventWidgetLook {
    std::string picture;  // About 160 square.
    look::Tone tone = look::Secondary;
    // Across the picture's foot in place of a gauge.
    look::Element plate = {};

    // With a token's sprite the widget gets the gauge. The first trigger's clip calls OnPointGainedDone, the second's
    // OnLastPointGainedDone.
    std::string token = {};
    std::string gainTrigger = {};
    std::string lastPointTrigger = {};
};

// Builds on the widget's own node and fills its parts. The driver knows the button by the node's name.
void LayOutEventWidget(GameEventWidget& widget, const EventWidgetLook& look);

}  // namespace yumbo
