/*
 * Lays the drawings out in a grid of equal cells, each a tinted square with a picture and a
 * caption strip, and saves it as one PNG. The number of drawings sets the cell size. One painter
 * serves the whole sheet, so a cell must leave no path, clip or scale behind.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Raster.h"

namespace yumbo::art {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kSmallestCell = 150;
constexpr int kLargestCell = 500;
constexpr int kCaptionHeight = 18;
constexpr double kPadding = 6;
constexpr double kGreatestZoom = 2;

void DrawCell(const Drawing& drawing, cairo_t* painter, int left, int top, int cell, bool shaded) {
    const double shade = shaded ? 0.04 : 0;
    cairo_set_source_rgb(painter, 0.42 - shade, 0.45 - shade, 0.6 - shade);
    cairo_rectangle(painter, left, top, cell, cell + kCaptionHeight);
    cairo_fill(painter);

    // The longer side fills the cell less its padding, but grows at most twofold: in a cell of
    // 250, a side of 476 gets scale 0.5.
    const double scale = std::min(kGreatestZoom, (cell - 2 * kPadding) / std::max(drawing.width, drawing.height));
    Render(drawing, painter, left + (cell - drawing.width * scale) / 2, top + (cell - drawing.height * scale) / 2,
           scale);

    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_set_font_size(painter, 12);
    cairo_move_to(painter, left + kPadding, top + cell + kCaptionHeight - kPadding);
    cairo_show_text(painter, drawing.name.substr(drawing.name.find('/') + 1).c_str());
    cairo_new_path(painter);
}

}  // namespace

void WriteContactSheet(const std::vector<Drawing>& drawings, const std::filesystem::path& path) {
    const int count = static_cast<int>(drawings.size());
    // 24 drawings give the root of 36, so 6 columns of 250 pixels and 4 rows. The list must not be
    // empty, because the count ends up as a divisor.
    const int cell =
        std::clamp(static_cast<int>(kSheetWidth / std::ceil(std::sqrt(count * 1.5))), kSmallestCell, kLargestCell);
    const int columns = std::min(count, kSheetWidth / cell);
    const int rows = (count + columns - 1) / columns;

    Raster sheet(columns * cell, rows * (cell + kCaptionHeight));
    const Raster::Painter painter = sheet.Paint();
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        DrawCell(drawings[i], painter.get(), column * cell, row * (cell + kCaptionHeight), cell, (column + row) % 2);
    }
    sheet.WritePng(path);
}

}  // namespace yumbo::art
