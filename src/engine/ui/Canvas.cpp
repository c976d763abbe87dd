/*
 * Keeps a canvas laid over the main camera's view and paints the widgets of a layer. Draw
 * refreshes before it paints, so that Painter meets rectangles that are up to date. A layer below
 * a canvas leaves the refresh to that canvas, which places, scales and sizes its own node before
 * it lays out the tree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Device.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetSystem.h"
#include "engine/ui/WidgetWalk.h"

namespace yumbo::ui {
namespace {

// At least one pixel each way, so that ScaleFactor stays above zero and Size can divide by it.
Vec2 ScreenPixels() { return glm::max(Device::ScreenSize(), Vec2{1, 1}); }

class Painter final : public WidgetWalk {
public:
    explicit Painter(DrawList& list) : _list(list) {}

private:
    bool Enter(const Stop& stop) override {
        const float opacity = stop.node.WorldOpacity();
        if (opacity <= 0) return false;
        for (const auto& component : stop.node.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* graphic = ComponentCast<Graphic>(*component); graphic && stop.rect) {
                _list.SetTransform(stop.toScreen);
                _list.SetAlpha(opacity);
                graphic->Draw(_list, *stop.rect);
                // The alpha belongs to the list, and would otherwise carry over to whatever is
                // drawn next.
                _list.SetAlpha(1);
            } else if (auto* renderer = ComponentCast<Renderer>(*component)) {
                if (!renderer->OverridesSorting()) renderer->Draw(_list, stop.worldToScreen);
            }
        }
        // Pushed after the node's own components have drawn, so that the clip does not cut them.
        // Leave pops it under the same condition, which keeps the two in pairs.
        if (stop.Clips()) {
            _list.SetTransform(stop.toScreen);
            _list.PushClip(stop.rect->PlacedRect());
        }
        return true;
    }

    void Leave(const Stop& stop) override {
        if (stop.Clips()) _list.PopClip();
    }

    bool SeesSquash() const override { return true; }

    DrawList& _list;
};

}  // namespace

void CanvasLayer::Draw(DrawList& list, const Affine& worldToScreen) {
    Refresh();
    Painter(list).Walk(*this, worldToScreen);
}

void CanvasLayer::Refresh() {
    if (auto* canvas = GetNode().GetInParent<Canvas>()) return canvas->Refresh();
    UpdateLayout(GetNode());
}

void CanvasLayer::OnEnable() { Local<WidgetSystem>().Add(*this); }
void CanvasLayer::OnDisable() { Local<WidgetSystem>().Remove(*this); }

void Canvas::OnEnable() {
    CanvasLayer::OnEnable();
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = Clamp01(match);
    Refresh();
}

float Canvas::ScaleFactor() const {
    const Vec2 scales = ScreenPixels() / kReferenceSize;
    // A blend by powers, so that doubling one way and halving the other cancel out: scales of 2
    // and 0.5 at a match of 0.5 give 1, where a plain average would give 1.25.
    return std::pow(scales.x, 1 - _match) * std::pow(scales.y, _match);
}

Vec2 Canvas::Size() const { return ScreenPixels() / ScaleFactor(); }

void Canvas::Refresh() {
    Node& node = GetNode();
    const Affine screenToWorld = Camera::MainWorldToScreen().Inverse();
    const Affine screenToParent =
        node.Parent() ? node.Parent()->WorldTransform().Inverse() * screenToWorld : screenToWorld;
    const Vec2 position = screenToParent.Apply(ScreenPixels() / 2.0f);
    // The length of a pixel in the parent's space, times the pixels to a reference unit. This also
    // undoes whatever scale the parent has.
    const Vec2 scale{Length(screenToParent.x) * ScaleFactor()};
    // Setting either, even to what it was, would have every widget work out its world transform again.
    if (position != node.LocalPosition()) node.SetLocalPosition(position);
    if (scale != node.LocalScale()) node.SetLocalScale(scale);
    RectOf(node).SetSize(Size());
    UpdateLayout(node);
}

}  // namespace yumbo::ui
