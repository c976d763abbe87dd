/*
 * Builds the layers of the main canvas under one node and keeps references to them. LayOut has to
 * run before the accessors, which dereference what it fills in. Whether input is locked is
 * recorded only in the active flag of the cover.
 */
#include "gameflow/canvas/MainCanvasManagement.h"

#include "engine/ui/Canvas.h"
#include "gameflow/canvas/BlackPanel.h"
#include "gameflow/canvas/CanvasSorting.h"
#include "gameflow/canvas/Widgets.h"

namespace yumbo {

Node& MainCanvasManagement::BackgroundCanvas() const { return *_backgroundCanvas; }
Node& MainCanvasManagement::ForegroundCanvas() const { return *_foregroundCanvas; }
BlackPanel& MainCanvasManagement::BackgroundBlackPanel() const { return *_backgroundBlackPanel; }
BlackPanel& MainCanvasManagement::ForegroundBlackPanel() const { return *_foregroundBlackPanel; }

bool MainCanvasManagement::IsLockInputScreen() const { return _lockInputScreen->ActiveSelf(); }
// This is a switch and not a count: one unlock ends the lock, however many calls have set it.
void MainCanvasManagement::SetInputLockState(bool locked) { _lockInputScreen->SetActive(locked); }

void LayOut(MainCanvasManagement& canvas) {
    const auto layer = [](const char* name, SortKey sorting) {
        return look::Element(name).Cover().With<ui::CanvasLayer>(sorting);
    };
    // One constant description serves both layers; each Into below ties its own panel reference to
    // it.
    const look::Element dimming = Widget<BlackPanel>("BlackPanel").Cover().With<ui::NameScope>(kHudScope);

    Node& root = canvas.GetNode();
    canvas._backgroundCanvas =
        Build(root, layer("Background", kBackgroundSorting).Add(dimming.Into(canvas._backgroundBlackPanel)));
    canvas._foregroundCanvas =
        Build(root, layer("Foreground", kForegroundSorting).Add(dimming.Into(canvas._foregroundBlackPanel)));
    // Hidden at first, so input starts unlocked.
    canvas._lockInputScreen = Build(root, layer("Lock", kInputLockSorting).BlocksTaps().Hidden());
}

}  // namespace yumbo
