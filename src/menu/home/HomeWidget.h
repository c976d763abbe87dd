#pragma once

#include <string>

#include "look/Element.h"

namespace yumbo {

inline constexpr float kHomeWidgetSide = 190;
// What a widget's effects may take above its top edge, such as a live event's points rising before they drop into its
// gauge. The home page keeps that much free above each widget.
inline constexpr float kHomeWidgetHeadroom = 48;

// The face that the buttons along the home page's edges share: a picture (the node "Picture") over a caption on a dark
// plate. Add OnTap, and a WidgetBadge if there is news.
//
//     BuildOn(node, HomeWidget("events/piggy", look::Label().Into(widget._timer)).OnTap(open));
look::Element HomeWidget(std::string sprite, const look::Element& caption);

// A badge that stays on the screen although the widget stands at its edge.
look::Element WidgetBadge();

}  // namespace yumbo
