#pragma once

#include <string>

#include "look/Element.h"

namespace yumbo {

// The face that the buttons along the home page's edges share: a picture (the node "Picture") over a caption on a dark
// plate. Add OnTap, and a WidgetBadge if there is news.
//
//     BuildOn(node, HomeWidget("events/piggy", look::Label().Into(widget._timer)).OnTap(open));
look::Element HomeWidget(std::string sprite, const look::Element& caption);

// A badge that stays on the screen although the widget stands at its edge.
look::Element WidgetBadge();

}  // namespace yumbo
