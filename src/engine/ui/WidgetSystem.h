// Routes each frame's input to widgets and colliders, and lays the canvases out. There is one to a world, made by the
// first canvas; a world with colliders alone asks for Local<ui::WidgetSystem>() itself.
#pragma once

#include <optional>
#include <string>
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
    // What a form holds was refused, by its own check or by the server, and `field`, if given, is the one to mend;
    // else the field that last held the keyboard is. The field is marked refused, and the keyboard goes back to it with
    // its text selected to be typed over, so that the player mends it without a tap: as soon as it is within reach,
    // when the busy overlay over the form has gone, for instance. Until then no field takes the keyboard as its screen
    // comes back. The refusal is dropped if the player goes on in another field, if the field's text changes first,
    // or if the field does not come within reach in kRefusalPatience. Of several fields named at once, the first is to
    // be mended; naming one replaces the field that last held the keyboard.
    void Refuse(TextField* field = nullptr);
    // In seconds of the world's clock, unscaled: enough for a busy overlay to go.
    static constexpr double kRefusalPatience = 2;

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
    struct Refusal {
        Ref<TextField> field;
        std::string text;  // what it held
        bool isNamed = false;
        double at = 0;
    };
    std::optional<Refusal> _refusal;
    std::vector<Awaited> _awaited;
    PointerRouter _router;
};

}  // namespace yumbo::ui
