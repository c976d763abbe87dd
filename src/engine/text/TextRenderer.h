// A text in the world, aligned to its node. Sizes are in pixels of a drawing, like those of the
// sprites beside it: a size of 60 is half a board cell.
#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/text/TextLayout.h"

namespace yumbo {

class TextRenderer : public Renderer {
public:
    TextRenderer() = default;
    explicit TextRenderer(const TextStyle& style) { SetStyle(style); }

    const std::string& Text() const { return _layout.Text(); }
    void SetText(std::string_view text) { _layout.SetText(text); }
    const TextStyle& Style() const { return _layout.Style(); }
    void SetStyle(const TextStyle& style) { _layout.SetStyle(style); }
    TextLayout& Layout() { return _layout; }

private:
    void DrawLocal(DrawList& list, const Affine& worldToScreen) override;

    TextLayout _layout;
};

}  // namespace yumbo
