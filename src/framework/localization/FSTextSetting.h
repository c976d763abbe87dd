#pragma once

#include <string>

#include "engine/core/Record.h"

namespace yumbo {

// How texts of one language are set.
struct FSTextSetting {
    static constexpr int kMiddleCenter = 4;

    std::string _font;
    int _fontStyle = 0;  // normal
    int _fontSize = 30;
    float _lineSpacing = 1;
    bool _richText = false;
    int _alignment = kMiddleCenter;  // 0 to 8, row by row from the top left
    bool _alignByGeometry = false;
    int _horizontalOverflow = 0;  // wrap
    int _verticalOverflow = 0;    // truncate
    bool _bestFit = false;
    Color _color = Color::White();
    bool _raycastTarget = false;
};
RECORD(FSTextSetting, _font, _fontStyle, _fontSize, _lineSpacing, _richText, _alignment, _alignByGeometry,
       _horizontalOverflow, _verticalOverflow, _bestFit, _color, _raycastTarget)

}  // namespace yumbo
