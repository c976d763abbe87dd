/*
 * Chooses the sprite and outline from the tone and the control's state, on waking, on state
 * changes and in SetTone.
 */
#include "look/Skin.h"

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace yumbo::look {

void Skin::SetTone(const Tone& tone) {
    _tone = tone;
    Show();
}

void Skin::Awake() {
    GetNode().Require<ui::Control>().OnStateChanged().Add(Bind(this, &Skin::Show));
    Show();
}

void Skin::Show() {
    const Tone& tone = !_greysOut || GetNode().Require<ui::Control>().Interactable() ? _tone : Muted;
    if (tone.name == _shown.name) return;
    GetNode().Require<ui::Image>().SetSprite(tone.SpriteOf(_shape));
    for (ui::Label* label : GetNode().GetAllInChildren<ui::Label>()) {
        // Labels with an outline of their own are left alone, so _shown must keep the old tone
        // until the loop ends.
        if (label->Style().outlineColor == _shown.outline) label->SetOutlineColor(tone.outline);
    }
    _shown = tone;
}

}  // namespace yumbo::look
