// Visits what one canvas layer shows, back to front. Drawing, hit-testing and inspection all go through it, so they
// agree on what is where. It passes over inactive and flattened nodes, other layers, and what is clipped out of sight.
#pragma once

#include "engine/ui/Canvas.h"

namespace yumbo::ui {

class WidgetWalk {
public:
    void Walk(const CanvasLayer& layer, const Affine& worldToScreen);

protected:
    struct Stop {
        Node& node;
        RectTransform* rect;  // null on a plain node
        Affine worldToScreen;
        Affine toScreen;
        Rect window;  // the part of the screen that clipping above this node leaves

        bool Clips() const { return rect && rect->Clips(); }
        // The part of the screen in which its rectangle can be seen.
        Rect VisibleBounds() const;
    };

    ~WidgetWalk() = default;

    // Tells whether to go on to the children, after which Leave is called. Neither may change the tree.
    virtual bool Enter(const Stop& stop) = 0;
    virtual void Leave(const Stop& stop) {}
    virtual bool SeesSquash() const { return false; }

private:
    void Visit(Node& node, Affine worldToScreen, const Rect& window, bool clipped);
};

}  // namespace yumbo::ui
