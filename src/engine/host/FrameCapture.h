// Takes pictures of the current world without a display. It keeps the atlases it has read, so reuse
// one for a series.
#pragma once

#include <filesystem>

#include "engine/gfx/FrameBuilder.h"
#include "engine/gfx/SoftwarePainter.h"

namespace yumbo {

class FrameCapture {
public:
    Bitmap Take() { return _painter.Paint(_frame.Build(), FrameBuilder::Background()); }
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) { Take().WritePng(path); }

private:
    FrameBuilder _frame;
    SoftwarePainter _painter;
};

}  // namespace yumbo
