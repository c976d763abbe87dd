/*
 * Moves floating widgets between parents and describes a burst of particles. LiftOnto keeps a
 * widget's place on the screen, while PutBack gives that place up for the anchor at home.
 */
#include "gameflow/canvas/Widgets.h"

#include "engine/particles/ParticleSystem.h"

namespace yumbo {

void LiftOnto(Node& widget, Node& parent) {
    // The layout is settled before the move, since a stale position would otherwise be carried to
    // the new parent.
    ui::UpdateLayout(widget);
    widget.SetParent(&parent);
    widget.SetAsLastSibling();
    ui::UpdateLayout(widget);
}

void PutBack(Node& widget, Node& home) {
    widget.SetParent(&home, false);
    // Whatever scale the widget had while away is dropped, so its scale at home must be 1.
    widget.SetLocalScale(1);
    ui::UpdateLayout(widget);
    ui::RectOf(widget).SetAnchoredPosition({0, 0});
}

look::Element Sparkles(int count, float reach) {
    // Speed and size grow with `reach`: 100 gives particles of 20 to 36 units with speeds from 250
    // to 500.
    return look::Element("Burst")
        .On(look::Middle)
        .With<ParticleSystem>(ParticleSettings{.sprites = {Sprite("fx/star"), Sprite("fx/spark")},
                                               .burst = count,
                                               .duration = 0,
                                               .playOnEnable = false,
                                               .lifetime = {0.4f, 0.7f},
                                               .speed = {reach * 2.5f, reach * 5},
                                               .drag = 4,
                                               .size = {reach * 0.2f, reach * 0.36f},
                                               .endScale = 0.3f,
                                               .spin = {-240, 240},
                                               .colors = {look::kSunshine, look::kPaleInk, Color::White()}});
}

}  // namespace yumbo
