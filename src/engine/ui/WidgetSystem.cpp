#include "engine/ui/WidgetSystem.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetWalk.h"

namespace yumbo::ui {
namespace {

// In reference units. A smaller control still catches the pointer this far around its centre.
constexpr float kLeastTouchSize = 110;

class HitFinder final : public WidgetWalk {
public:
    explicit HitFinder(Vec2 point) : _point(point) {}
    Node* Topmost() const { return _topmost; }

private:
    bool Enter(const Stop& stop) override {
        if (!stop.window.Contains(_point) || (stop.rect && stop.rect->IgnoresPointer())) return false;
        if (stop.rect && Catches(stop)) _topmost = &stop.node;
        return true;
    }

    bool Catches(const Stop& stop) const {
        const Vec2 local = stop.toScreen.Inverse().Apply(_point);
        const Rect rect = stop.rect->PlacedRect();
        if (!Rect::Around(rect.Center(), glm::max(rect.Size(), kLeastTouchSize)).Contains(local)) return false;
        if (!HandlersOn<PointerHandler>(&stop.node).empty()) return true;
        if (!rect.Contains(local)) return false;
        if (stop.rect->BlocksPointer() || !HandlersOn<DragHandler>(&stop.node).empty()) return true;
        const auto* graphic = stop.node.Get<Graphic>();
        return graphic && graphic->IsEnabled() && graphic->BlocksPointer();
    }

    Vec2 _point;
    Node* _topmost = nullptr;
};

// Sorts as the tree is drawn.
std::vector<int> PathOf(const Node& node) {
    std::vector<int> path = node.Parent() ? PathOf(*node.Parent()) : std::vector<int>{};
    path.push_back(node.SiblingIndex());
    return path;
}

}  // namespace

void WidgetSystem::Add(CanvasLayer& layer) { _layers.emplace_back(layer); }
void WidgetSystem::Remove(CanvasLayer& layer) { std::erase(_layers, &layer); }
void WidgetSystem::SetFocus(TextField* field) { _focus = field; }

void WidgetSystem::RefreshLayers() {
    std::erase(_layers, nullptr);
    for (const Ref<CanvasLayer>& layer : _layers) layer->Refresh();
}

std::vector<CanvasLayer*> WidgetSystem::Layers() {
    RefreshLayers();
    std::vector<CanvasLayer*> layers;
    for (const Ref<CanvasLayer>& layer : _layers) layers.push_back(layer.Get());
    std::ranges::sort(layers, {},
                      [](CanvasLayer* layer) { return std::pair(layer->Sorting(), PathOf(layer->GetNode())); });
    return layers;
}

Node* WidgetSystem::HitTest(Vec2 screenPoint) {
    const Affine worldToScreen = Camera::MainWorldToScreen();
    HitFinder finder(screenPoint);
    for (CanvasLayer* layer : Layers()) finder.Walk(*layer, worldToScreen);
    if (finder.Topmost()) return finder.Topmost();
    Collider* collider = Collider::TopmostAt(worldToScreen.Inverse().Apply(screenPoint));
    return collider ? &collider->GetNode() : nullptr;
}

void WidgetSystem::Run(Phase phase) {
    if (phase == Phase::Layout) RefreshLayers();
    if (phase != Phase::Input) return;
    for (const RawInput& input : Input::Events()) {
        _router.Handle(input);
        if (!_focus) continue;
        if (input.type == RawInput::Type::Text) _focus->Type(input.text);
        if (input.type == RawInput::Type::KeyDown) _focus->PressKey(input.key);
    }
}

void WidgetSystem::OnPause(bool paused) {
    if (paused) _router.Cancel();
}

}  // namespace yumbo::ui
