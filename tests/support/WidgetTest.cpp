/*
 * Turns gestures and keys into raw input events and runs a frame after each, so the widgets have
 * handled one event before the next arrives. Tap looks a widget up by name and taps the point at
 * which it can be reached.
 */
#include "support/WidgetTest.h"

#include "engine/core/Device.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Inspect.h"

namespace yumbo {

WidgetTest::WidgetTest() {
    world->SetScreenSize(ui::kReferenceSize);
    canvas = Node::Create("Canvas").Add<ui::Canvas>();
}

void WidgetTest::Point(RawInput::Type type, Vec2 point) {
    Input::Push({.type = type, .position = point});
    RunFrames();
}

void WidgetTest::TapAt(Vec2 point) {
    Point(RawInput::Type::PointerDown, point);
    Point(RawInput::Type::PointerUp, point);
}

void WidgetTest::Tap(std::string_view name) {
    const auto widget = ui::FindReachable(name);
    if (!widget) throw std::runtime_error("No tap reaches " + std::string(name));
    TapAt(widget->point);
}

void WidgetTest::Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    Point(RawInput::Type::PointerDown, from);
    // Ten moves, a frame each: from x 0 to 100 they land on 10, 20 and so on to 100. The release
    // follows in the very next frame, with no pause at the end.
    for (int step = 1; step <= kSteps; ++step) {
        Point(RawInput::Type::PointerMove, Lerp(from, to, static_cast<float>(step) / kSteps));
    }
    Point(RawInput::Type::PointerUp, to);
}

void WidgetTest::Type(std::string text) {
    Input::Push({.type = RawInput::Type::Text, .text = std::move(text)});
    RunFrames();
}

void WidgetTest::Press(Key key) {
    Input::Push({.type = RawInput::Type::KeyDown, .key = key});
    RunFrames();
}

std::vector<std::string> WidgetTest::Reachable() {
    std::vector<std::string> names;
    for (const ui::ReachableWidget& widget : ui::ReachableWidgets()) names.push_back(widget.name);
    return names;
}

Vec2 WidgetTest::PointOf(Node& node) {
    // Brings the layout up to date first, or the position could be an old one.
    ui::UpdateLayout(node);
    const Vec2 point = Camera::MainWorldToScreen().Apply(node.Position());
    // Flips y to count from the top: 200 up on a screen 1080 high gives 880.
    return {point.x, Device::ScreenSize().y - point.y};
}

}  // namespace yumbo
