// Where widgets catch the pointer at this moment. It is good until the tree next changes.
#pragma once

#include <vector>

#include "engine/ui/WidgetWalk.h"

namespace yumbo::ui {

class HitMap final : private WidgetWalk {
public:
    HitMap();

    // The node of the topmost widget at a point of the screen, or else that of the collider there, or null.
    Node* NodeAt(Vec2 screenPoint) const;
    // The node of the topmost widget at a point that stands in front of the world's colliders, or null: what keeps a
    // tap there from the world.
    Node* WidgetInFrontAt(Vec2 screenPoint) const;

private:
    struct Area {
        Node* node;
        Rect rect;
        Affine toLocal;
        Rect window;
    };

    bool Enter(const Stop& stop) override;
    const Area* TopmostAt(Vec2 screenPoint) const;
    bool IsInFront(const Area& area) const;

    std::vector<Area> _areas;
    // So many of the first lie on layers behind the world's sprites, and yield to its colliders.
    ptrdiff_t _areasBehindWorld = 0;  // from back to front
};

}  // namespace yumbo::ui
