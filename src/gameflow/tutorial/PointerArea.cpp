#include "gameflow/tutorial/PointerArea.h"

#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace yumbo {
namespace {

// Of a picture's opacity: below this a fading ring no longer shows.
constexpr float kUnseen = 0.01f;
// Of the moments at which a clip is posed. The pointers' clips ease in and out of their turns, so that the few
// hundredths of a world unit that fall between two moments are well within the message's gap.
constexpr int kSweepSteps = 24;

// Whether the pointer shows it, whether or not the pointer itself is on now: a pointer that a later step will show is
// measured before it does.
bool Shows(const Node& pointer, const Node& node, const Visual& visual) {
    if (!visual.IsEnabled()) return false;
    float opacity = pointer.Opacity();
    for (const Node* at = &node; at != &pointer; at = at->Parent()) {
        if (!at->ActiveSelf()) return false;
        opacity *= at->Opacity();
    }
    return opacity >= kUnseen;
}

}  // namespace

Rect DrawnArea(const Node& pointer, const Affine& worldToSpace) {
    Rect area{};
    for (const ui::Graphic* graphic : pointer.GetAllInChildren<ui::Graphic>()) {
        const Node& node = graphic->GetNode();
        if (Shows(pointer, node, *graphic))
            area = area.Joined(ui::BoundsOf(graphic->DrawnBounds(), worldToSpace * node.WorldTransform()));
    }
    for (const SpriteRenderer* sprite : pointer.GetAllInChildren<SpriteRenderer>()) {
        const Node& node = sprite->GetNode();
        if (sprite->GetSprite() && Shows(pointer, node, *sprite))
            area = area.Joined(ui::BoundsOf(sprite->Bounds(), worldToSpace * node.WorldTransform()));
    }
    return area;
}

Rect SweptArea(Node& pointer) {
    ui::UpdateLayout(pointer);
    const Affine worldToPointer = pointer.WorldTransform().Inverse();
    Rect area = DrawnArea(pointer, worldToPointer);
    for (Animation* animation : pointer.GetAllInChildren<Animation>()) {
        if (animation->ClipNames().empty()) continue;
        animation->Sweep({}, kSweepSteps, [&] { area = area.Joined(DrawnArea(pointer, worldToPointer)); });
    }
    return area;
}

}  // namespace yumbo
