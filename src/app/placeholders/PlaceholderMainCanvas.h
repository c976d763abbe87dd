// The main canvas's two layers and its input lock, until the real component is built.
#pragma once

#include "engine/ui/RectTransform.h"
#include "gameflow/api/IMainCanvasManagement.h"

namespace yumbo {

// Finds its layers among the children by name, so BuildPlaceholderMainCanvas has to make them
// first; the Lock child's active flag is the whole lock state, with no count.
class PlaceholderMainCanvas final : public Component, public IMainCanvasManagement {
public:
    Node& BackgroundCanvas() const override { return *GetNode().Find("Background"); }
    Node& ForegroundCanvas() const override { return *GetNode().Find("Foreground"); }
    bool IsLockInputScreen() const override { return GetNode().Find("Lock")->ActiveSelf(); }
    void SetInputLockState(bool locked) override { GetNode().Find("Lock")->SetActive(locked); }
};

inline void BuildPlaceholderMainCanvas(Node& canvas) {
    for (const char* name : {"Background", "Foreground", "Lock"}) ui::RectOf(canvas.AddChild(name)).Stretch();
    // Stretched over the canvas, it takes the pointer while active, and that is how input is
    // locked.
    ui::RectOf(*canvas.Find("Lock")).SetBlocksPointer(true);
    canvas.Add<PlaceholderMainCanvas>().SetInputLockState(false);
}

}  // namespace yumbo
