// Small helpers shared by the heads-up display and the popups around a level.
#pragma once

#include <string>

#include "engine/ui/NameScope.h"
#include "look/Element.h"

namespace yumbo {

// The first half of the name of every button of the display, wherever on the canvas it hangs at the moment.
inline constexpr const char* kHudScope = "GameHUD";

// A component with a layout of its own, as an element of a larger one.
template <class T, class... Args>
look::Element Widget(std::string name, Args... args) {
    return look::Element(std::move(name)).Do([=](Node& node) { LayOut(node.Add<T>(args...)); });
}

// Moves a floating widget of a fixed size onto another parent, where it stays in its place on the screen.
void LiftOnto(Node& widget, Node& parent);
// Returns it to its anchor in `home`, even if that has moved meanwhile.
void PutBack(Node& widget, Node& home);

// Goes off each time it is played, in reference units.
look::Element Sparkles(int count, float reach);

}  // namespace yumbo
