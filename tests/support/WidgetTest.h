// A world with one canvas, at a pixel to the reference unit, and a hand on the pointer and the keyboard. Points are
// pixels from the top left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

namespace yumbo {

class WidgetTest : public WorldTest {
protected:
    WidgetTest();

    void Point(RawInput::Type type, Vec2 point);
    void TapAt(Vec2 point);
    // Throws if no tap would reach a widget of that name.
    void Tap(std::string_view name);
    // Lets go while still moving.
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string text);
    void Press(Key key);

    static std::vector<std::string> Reachable();
    // Where the node's origin is on the screen.
    static Vec2 PointOf(Node& node);

    Ref<ui::Canvas> canvas;
};

}  // namespace yumbo
