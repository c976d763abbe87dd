#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Local.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Markup.h"

namespace yumbo {
namespace {

// Capitals and digits are centred on the line.
constexpr float kBaselineBelowCenter = 0.365f;
// In shares of the size: a box of exactly the preferred size must fit despite rounding.
constexpr float kTolerance = 0.01f;
constexpr float kShrinkStep = 0.96f;
constexpr std::size_t kMeasurementsKept = 4;

struct Fit {
    BrokenText text;
    float size;
    bool overflows;
};

Fit TrySize(const LineBreaker& breaker, const TextStyle& style, Vec2 box, float size, bool keepsClauses = false) {
    const auto room = [size](float side) { return side > 0 ? side / size + kTolerance : TextLayout::kUnlimited; };
    BrokenText text = breaker.Break(style.wrap ? room(box.x) : TextLayout::kUnlimited, keepsClauses);
    // The gap above the first line and below the last may hang out of the box.
    const bool overflows = text.extent.x > room(box.x) || text.extent.y - (style.lineHeight - 1) > room(box.y);
    return {std::move(text), size, overflows};
}

// Narrows the text for as long as that costs no further line and no break that the language avoids, so that no word
// is left alone on the last.
BrokenText EvenedOut(const LineBreaker& breaker, BrokenText text, bool keepsClauses) {
    constexpr float kNarrowing = 0.97f;
    while (text.lines.size() > 1) {
        BrokenText narrower = breaker.Break(text.extent.x * kNarrowing, keepsClauses);
        if (narrower.splitsWord || narrower.lines.size() > text.lines.size() || narrower.extent.x >= text.extent.x ||
            narrower.takesAvoidedBreak > text.takesAvoidedBreak)
            break;
        text = std::move(narrower);
    }
    return text;
}

// Chinese reads best with its lines broken where a clause ends. Where the text may shrink, it gives up a little size
// for that, and a clause that is still too long breaks wherever it must, as before.
std::optional<Fit> KeepingClauses(const LineBreaker& breaker, const TextStyle& style, Vec2 box, float size) {
    constexpr float kLeastForClauses = 0.85f;
    if (!style.wrap || !breaker.HoldsChinese()) return std::nullopt;
    const float least = std::max(style.minSize, size * kLeastForClauses);
    for (float tried = size;; tried = std::max(least, tried * kShrinkStep)) {
        Fit fit = TrySize(breaker, style, box, tried, true);
        if (!fit.overflows && !fit.text.splitsWord) return fit;
        if (tried <= least || style.minSize <= 0) return std::nullopt;
    }
}

Fit ShrinkToFit(const LineBreaker& breaker, const TextStyle& style, Vec2 box) {
    Fit fit = TrySize(breaker, style, box, style.size);
    while (style.minSize > 0 && fit.size > style.minSize && (fit.overflows || fit.text.splitsWord)) {
        fit = TrySize(breaker, style, box, std::max(style.minSize, fit.size * kShrinkStep));
    }
    bool keepsClauses = false;
    if (fit.text.lines.size() > 1) {
        if (std::optional<Fit> clauses = KeepingClauses(breaker, style, box, fit.size)) {
            fit = std::move(*clauses);
            keepsClauses = true;
        }
    }
    if (style.wrap && style.align == TextAlign::Center)
        fit.text = EvenedOut(breaker, std::move(fit.text), keepsClauses);
    return fit;
}

// The share of the spare room that lies before the text.
float Share(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1; }
float Share(VerticalAlign align) { return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1; }

}  // namespace

void TextLayout::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _placement.reset();
    _measurements.clear();
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    _placement.reset();
    _measurements.clear();
}

void TextLayout::SetBox(const Rect& box) {
    if (box == _box) return;
    _box = box;
    _placement.reset();
}

void TextLayout::FollowDigitForms() const {
    const uint32_t revision = DigitFormsRevision();
    if (std::exchange(_digitForms, revision) == revision) return;
    _placement.reset();
    _measurements.clear();
}

Vec2 TextLayout::PreferredSize(float width) const {
    FollowDigitForms();
    if (!_style.wrap || width <= 0) width = kUnlimited;
    const auto known = std::ranges::find(_measurements, width, &Measurement::width);
    if (known != _measurements.end()) return known->size;

    // A word wider than the line shrinks rather than breaks, as it will be drawn, so it asks for no second line.
    const LineBreaker breaker(_text, _style);
    float fontSize = _style.size;
    BrokenText text = breaker.Break(width / fontSize + kTolerance);
    while (text.splitsWord && _style.minSize > 0 && fontSize > _style.minSize) {
        fontSize = std::max(_style.minSize, fontSize * kShrinkStep);
        text = breaker.Break(width / fontSize + kTolerance);
    }
    const Vec2 size = text.extent * fontSize;
    if (_measurements.size() == kMeasurementsKept) _measurements.erase(_measurements.begin());
    _measurements.push_back({width, size});
    return size;
}

std::u32string TextLayout::MissingGlyphs() const {
    std::u32string missing;
    for (const StyledCharacter& character : ParseMarkup(_text, _style)) {
        if (Local<Fonts>().Metrics(character.codePoint, character.weight).missing) missing += character.codePoint;
    }
    return missing;
}

Rect TextLayout::InkBounds() const {
    const std::vector<PlacedGlyph>& glyphs = Placed().glyphs;
    if (glyphs.empty()) return {};
    Rect bounds{glyphs[0].rest[0], glyphs[0].rest[0]};
    for (const PlacedGlyph& glyph : glyphs) {
        for (const Vec2& corner : glyph.rest) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

Vec2 TextLayout::CaretPosition(std::size_t index) const {
    const std::vector<Vec2>& carets = Placed().carets;
    return carets[std::min(index, carets.size() - 1)];
}

std::size_t TextLayout::CaretIndexAt(Vec2 point) const {
    const std::vector<Vec2>& carets = Placed().carets;
    const auto lineThenColumn = [point](Vec2 caret) {
        return std::pair(std::abs(caret.y - point.y), std::abs(caret.x - point.x));
    };
    return std::ranges::min_element(carets, {}, lineThenColumn) - carets.begin();
}

TextLayout::Placement& TextLayout::Placed() const {
    FollowDigitForms();
    if (!_placement) _placement = Place();
    return *_placement;
}

TextLayout::Placement TextLayout::Place() const {
    const LineBreaker breaker(_text, _style);
    const Vec2 box = _box.Size();
    const auto [text, size, overflows] = ShrinkToFit(breaker, _style, box);
    Fonts& fonts = Local<Fonts>();

    Placement placement{
        {}, {}, size, static_cast<int>(text.lines.size()), overflows && !_text.empty(), text.splitsWord};
    std::vector<std::optional<Vec2>> carets(breaker.Characters().size() + 1);
    float top = _box.max.y - (box.y - text.extent.y * size) * Share(_style.verticalAlign);
    for (const TextLine& line : text.lines) {
        const float height = line.scale * size * _style.lineHeight;
        Vec2 pen{_box.min.x + (box.x - line.width * size) * Share(_style.align), top - height / 2};
        for (int i = line.begin; i < line.end; ++i) {
            const auto& [codePoint, weight, scale, color, mayBreakBefore] = breaker.Characters()[i];
            if (const GlyphMetrics& metrics = fonts.Metrics(codePoint, weight); metrics.HasInk()) {
                const Vec2 origin{pen.x, pen.y - kBaselineBelowCenter * line.scale * size};
                const float glyphSize = size * scale;
                const Quad ink = CornersOf({origin + metrics.inkMin * glyphSize, origin + metrics.inkMax * glyphSize});
                placement.glyphs.push_back({codePoint, weight, glyphSize, color, origin, ink, ink});
            }
            carets[i] = pen;
            pen.x += breaker.Advance(i) * size;
        }
        carets[line.end] = pen;
        top -= height;
    }

    // Spaces dropped at a break share the caret before them.
    Vec2 caret = _box.min;
    for (const auto& placed : carets) placement.carets.push_back(caret = placed.value_or(caret));
    return placement;
}

}  // namespace yumbo
