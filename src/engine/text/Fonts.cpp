/*
 * Locates the font files, measures characters and renders them to coverage bitmaps. Metrics and
 * Rasterize both go through Library::Load, which takes the first face in the search order that has
 * the character and leaves the outline in that face's slot. Metrics are measured once at a fixed
 * size and cached as shares of it, while bitmaps are made afresh on each call. The Han forms steer
 * the search order, so changing them empties the cache.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/text/Scripts.h"
#include "engine/text/Utf8.h"

namespace yumbo {
namespace {

// A required face, matched by its exact PostScript name. The package only serves the error
// message.
struct Typeface {
    const char* postScriptName;
    const char* package;
    // Added to the strokes, in shares of the size. Dense characters close up when thickened much: a bold face that
    // needs little does better than a light one that needs a lot.
    float regularThickening;
    float heavyThickening;
};

// The Chinese and Korean faces are one design in four regional forms, which share most of their outlines.
constexpr float kHanHeavyThickening = 0.018f;
constexpr std::array kTypefaces{
    Typeface{"MPLUS1-Bold", "fonts-mplus", 0, 0},
    Typeface{"MPLUS1-Black", "fonts-mplus", 0, 0},
    Typeface{"NotoSans-Bold", "fonts-noto-core", 0, 0.035f},
    Typeface{"NotoSansArabic-Bold", "fonts-noto-core", 0, 0.025f},
    Typeface{"NotoSansCJKsc-Bold", "fonts-noto-cjk", 0, kHanHeavyThickening},
    Typeface{"NotoSansCJKtc-Bold", "fonts-noto-cjk", 0, kHanHeavyThickening},
    Typeface{"NotoSansCJKkr-Bold", "fonts-noto-cjk", 0, kHanHeavyThickening},
    Typeface{"NotoSansSymbols2-Regular", "fonts-noto-core", 0, 0},
    // Pictographs and emoji, drawn in the text's colour.
    Typeface{"Symbola", "fonts-symbola", 0.01f, 0.025f},
};
// Indexes kTypefaces, the font files and the opened faces alike, so the order must follow the
// table's rows.
enum FaceId { MainRegular, MainHeavy, Cyrillic, Arabic, Simplified, Traditional, Korean, Symbols, Pictographs };

constexpr float kSubpixels = 64;  // FreeType's 26.6 fixed point
// Large enough for rounding to 26.6 units not to matter: one unit is 1/64000 of the size.
constexpr float kMeasuringSize = 1000;

// Makes a C release function the deleter of a unique_ptr, which skips it for null, so a handle
// whose creation failed releases nothing.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

struct FontFile {
    std::string path;
    int index = 0;  // of the face in a collection
};
using FontFiles = std::array<FontFile, kTypefaces.size()>;

FontFiles FindFontFiles() {
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    // Without a configuration this stays null, the search below is skipped and the first typeface
    // is reported as missing.
    const FcFontSet* installed = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    const auto property = [&](int font, const char* name) {
        FcChar8* value = nullptr;
        FcPatternGetString(installed->fonts[font], name, 0, &value);
        // The view points into the configuration's memory, which goes when FindFontFiles returns;
        // paths are therefore copied into strings.
        return std::string_view(value ? reinterpret_cast<const char*>(value) : "");
    };
    const auto index = [&](int font) {
        int value = 0;
        FcPatternGetInteger(installed->fonts[font], FC_INDEX, 0, &value);
        return value;
    };

    FontFiles files;
    for (std::size_t id = 0; id < files.size(); ++id) {
        const Typeface& wanted = kTypefaces[id];
        // The loop runs on after a match, so of several installed copies the last one listed wins.
        for (int font = 0; installed && font < installed->nfont; ++font) {
            if (property(font, FC_POSTSCRIPT_NAME) == wanted.postScriptName) {
                files[id] = {std::string(property(font, FC_FILE)), index(font)};
            }
        }
        if (files[id].path.empty()) {
            throw std::runtime_error(
                fmt::format("The font {} is missing: install the package {}.", wanted.postScriptName, wanted.package));
        }
    }
    return files;
}

const FontFiles& InstalledFontFiles() {
    // Searched once for the whole process. If the search throws, the static stays unset and the
    // next call tries again.
    static const FontFiles files = FindFontFiles();
    return files;
}

FaceId HanFace(HanForms forms) {
    switch (forms) {
        case HanForms::Traditional: return Traditional;
        case HanForms::Korean: return Korean;
        // Japanese lands here too: its main face comes first, and this one fills the gaps.
        default: return Simplified;
    }
}

// The weight only chooses between the two main faces; the others are thickened in Load instead.
std::array<FaceId, 6> SearchOrder(char32_t codePoint, FontWeight weight, HanForms forms) {
    const FaceId main = weight == FontWeight::Heavy ? MainHeavy : MainRegular;
    const FaceId han = HanFace(forms);
    // The main face has all that Japanese needs but only part of Chinese, and a word should not mix two designs.
    if (scripts::IsIdeographic(codePoint) && forms != HanForms::Japanese) {
        return {han, main, Cyrillic, Arabic, Symbols, Pictographs};
    }
    return {main, Cyrillic, Arabic, han, Symbols, Pictographs};
}

}  // namespace

class Fonts::Library {
public:
    Library() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType.");
        _freeType.reset(library);
    }

    // The character's outline at a size, valid until the next call; null when no face has it.
    FT_GlyphSlot Load(char32_t codePoint, FontWeight weight, float pixelSize) {
        for (const FaceId id : SearchOrder(codePoint, weight, hanForms)) {
            FT_Face face = Face(id);
            const FT_UInt index = FT_Get_Char_Index(face, codePoint);
            // Index 0 is FreeType's answer for a character the face lacks.
            if (index == 0) continue;
            // With both resolutions zero FreeType assumes 72 dpi, so a point is a pixel.
            FT_Set_Char_Size(face, 0, std::lround(pixelSize * kSubpixels), 0, 0);
            // Hinting would bend the shape differently at each size, away from the metrics taken
            // at kMeasuringSize. A glyph that fails to load is sought in the next face.
            if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;

            const Typeface& typeface = kTypefaces[id];
            const float share = weight == FontWeight::Heavy ? typeface.heavyThickening : typeface.regularThickening;
            // Heavy Cyrillic at 40 pixels gives 0.035 * 40 * 64 = 89.6, rounded to 90 units or
            // about 1.4 pixels.
            if (const FT_Pos extra = std::lround(share * pixelSize * kSubpixels); extra > 0) {
                FT_Outline_Embolden(&face->glyph->outline, extra);
                // Emboldening grows the outline up and to the right, so half the growth is taken
                // back downwards to keep the letter centred on its old height.
                FT_Outline_Translate(&face->glyph->outline, 0, -extra / 2);
                // Arabic letters must go on touching.
                if (id != Arabic && face->glyph->advance.x > 0) face->glyph->advance.x += extra;
            }
            return face->glyph;
        }
        return nullptr;
    }

    void Grow(FT_Glyph& glyph, float pixels) {
        FT_Stroker created = nullptr;
        FT_Stroker_New(_freeType.get(), &created);
        const Handle<FT_StrokerRec_, FT_Stroker_Done> stroker(created);
        FT_Stroker_Set(created, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border only. On success the old glyph is freed and `glyph` points to the
        // new one, hence the reference parameter.
        FT_Glyph_StrokeBorder(&glyph, created, /*inside=*/false, /*destroy=*/true);
    }

    HanForms hanForms = HanForms::Simplified;

private:
    // Opens a face on first use and keeps it, so scripts that never appear cost no loading.
    FT_Face Face(FaceId id) {
        if (!_faces[id]) {
            const FontFile& file = InstalledFontFiles()[id];
            FT_Face face = nullptr;
            if (FT_New_Face(_freeType.get(), file.path.c_str(), file.index, &face) != 0) {
                throw std::runtime_error("Cannot read the font " + file.path);
            }
            _faces[id].reset(face);
        }
        return _faces[id].get();
    }

    // Must be declared before the faces: members are destroyed in reverse order, and
    // FT_Done_FreeType would otherwise free the faces before their own handles do.
    Handle<FT_LibraryRec_, FT_Done_FreeType> _freeType;
    std::array<Handle<FT_FaceRec_, FT_Done_Face>, kTypefaces.size()> _faces;
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {}

// Defined here because the unique_ptr needs the complete Library to delete it.
Fonts::~Fonts() = default;

// Runs the search for its exception alone, ahead of the first glyph.
void Fonts::CheckInstalled() { InstalledFontFiles(); }

void Fonts::SetHanForms(HanForms forms) {
    if (std::exchange(_library->hanForms, forms) != forms) _metrics.clear();
}

// The reference lasts until SetHanForms clears the cache, since an unordered_map does not move its
// elements when it grows.
const GlyphMetrics& Fonts::Metrics(char32_t codePoint, FontWeight weight) {
    // The low bit holds the weight: heavy U+0041 becomes 0x83, regular 0x82.
    const std::uint64_t key = std::uint64_t{codePoint} << 1 | (weight == FontWeight::Heavy);
    if (const auto known = _metrics.find(key); known != _metrics.end()) return known->second;

    GlyphMetrics metrics;
    // Stores a default entry: no advance, no ink and not missing.
    if (scripts::IsInvisible(codePoint)) return _metrics[key];
    if (const FT_GlyphSlot slot = _library->Load(codePoint, weight, kMeasuringSize)) {
        FT_BBox ink;
        FT_Outline_Get_CBox(&slot->outline, &ink);
        // An em is 64000 units here, so an advance of 32000 is stored as 0.5.
        constexpr float kEm = kMeasuringSize * kSubpixels;
        metrics = {slot->advance.x / kEm, {ink.xMin / kEm, ink.yMin / kEm}, {ink.xMax / kEm, ink.yMax / kEm}};
    } else {
        // The check ends the recursion when the mark itself is missing; its metrics then stay
        // zero.
        if (codePoint != utf8::kReplacementMark) metrics = Metrics(utf8::kReplacementMark, weight);
        metrics.missing = true;
    }
    return _metrics[key] = metrics;
}

GlyphCoverage Fonts::Rasterize(char32_t codePoint, FontWeight weight, float pixelSize, float outline) {
    if (Metrics(codePoint, weight).missing) codePoint = utf8::kReplacementMark;
    const FT_GlyphSlot slot = _library->Load(codePoint, weight, pixelSize);
    FT_Glyph glyph = nullptr;
    // FT_Get_Glyph copies the outline out of the slot, so growing and rendering leave the face's
    // own glyph alone.
    if (!slot || FT_Get_Glyph(slot, &glyph) != 0) return {};
    if (outline > 0) _library->Grow(glyph, outline);
    const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
    // Taken only now because the conversion replaces the pointer on success and leaves the old
    // glyph on failure; either one is freed here.
    const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    if (error != 0) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphCoverage coverage{
        drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), {}};
    for (int y = 0; y < coverage.height; ++y) {
        // The pitch may be wider than the row, so rows are copied one by one to pack them tightly.
        const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        coverage.alpha.insert(coverage.alpha.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace yumbo
