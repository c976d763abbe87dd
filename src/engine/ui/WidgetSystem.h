// Routes each frame's input to widgets and colliders, and lays the canvases out. There is one to a world, made by the
// first canvas; a world with colliders alone asks for Local<ui::WidgetSystem>() itself.
#pragma once

#include <vector>

#include "engine/core/Local.h"
#include "engine/ui/PointerRouter.h"

namespace yumbo::ui {

class CanvasLayer;
class TextField;

class WidgetSystem final : public System {
public:
    void Add(CanvasLayer& layer);
    void Remove(CanvasLayer& layer);
    // Laid out, and from back to front.
    std::vector<CanvasLayer*> Layers();

    // The field that gets the keyboard, or null.
    TextField* Focus() const { return _focus.Get(); }
    void SetFocus(TextField* field);
    // Watches a field that takes the keyboard on show, while it is enabled: each time it comes within reach of a tap
    // with no field holding the keyboard, it takes it. Of several at once, the first in the order of Tab.
    void AwaitReach(TextField& field);
    // What a form holds was refused, and `field`, if given, is to be mended. At the next layout the keyboard goes
    // back to the form, so that the player mends it without a tap: to the refused field where the player was, else
    // to the first refused one, else to the field that last held the keyboard. The field takes it only while within
    // reach and while no field holds it, with its text selected to be typed over.
    void Refuse(TextField* field = nullptr);

    void Run(Phase phase) override;
    void OnPause(bool paused) override;

private:
    void RefreshLayers();
    void GiveKeyboardToFieldsComingInReach();
    void GiveKeyboardBackAfterRefusal();
    // Tab with no field holding the keyboard goes to the first field within reach, and back-tab to the last.
    void EnterFields(Key key);

    struct Awaited {
        Ref<TextField> field;
        bool inReach = false;  // at the last look
    };

    std::vector<Ref<CanvasLayer>> _layers;
    Ref<TextField> _focus;
    Ref<TextField> _lastFocus;
    bool _isRefused = false;
    std::vector<Ref<TextField>> _refused;
    std::vector<Awaited> _awaited;
    PointerRouter _router;
};

}  // namespace yumbo::ui
