#include "menu/episodes/TM_WaveScale.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/anim/Ease.h"
#include "engine/core/Time.h"

namespace yumbo {

void TM_WaveScale::Initialization() {
    m_TextComponent = GetNode().Require<ui::Label>();
    GetNode().SetActive(false);
}

void TM_WaveScale::SetText(std::string_view text) {
    GetNode().SetActive(true);
    m_TextComponent->SetText(text);
}

void TM_WaveScale::SetParameters(float duration, float delay, float easeOverShoot) {
    _duration = duration;
    _delay = delay;
    _easeOverShoot = easeOverShoot;
}

void TM_WaveScale::Animate() {
    _elapsed = 0;
    Pose(0);
}

void TM_WaveScale::LateUpdate() {
    if (!_elapsed) return;
    *_elapsed += Time::UnscaledDelta();
    if (Pose(*_elapsed)) _elapsed.reset();
}

namespace {

float Left(const Quad& quad) { return std::min({quad[0].x, quad[1].x, quad[2].x, quad[3].x}); }
float Right(const Quad& quad) { return std::max({quad[0].x, quad[1].x, quad[2].x, quad[3].x}); }

// How far a letter may grow to each side at its widest: half the gap to the nearer neighbour on its line, which
// may be growing towards it at the same time.
float SideRoom(std::span<const PlacedGlyph> glyphs, const PlacedGlyph& glyph) {
    float gap = std::numeric_limits<float>::infinity();
    for (const PlacedGlyph& other : glyphs) {
        if (&other == &glyph || other.origin.y != glyph.origin.y) continue;
        const bool isAfter = Left(other.rest) + Right(other.rest) > Left(glyph.rest) + Right(glyph.rest);
        gap = std::min(gap, isAfter ? Left(other.rest) - Right(glyph.rest) : Left(glyph.rest) - Right(other.rest));
    }
    return std::max(0.f, gap / 2);
}

}  // namespace

// Each letter grows about its own middle, and its neighbours stand where the text rests, so that however far it
// overshoots upwards it never reaches into them.
bool TM_WaveScale::Pose(float elapsed) {
    float progress = 1;
    const std::span<PlacedGlyph> glyphs = m_TextComponent->Typeset().Glyphs();
    for (PlacedGlyph& glyph : glyphs) {
        progress = Clamp01(elapsed / _duration);
        const float size = Eased(Ease::OutBack, progress, _easeOverShoot);
        const Vec2 middle = (glyph.rest[0] + glyph.rest[2]) / 2.0f;
        const float halfWidth = (Right(glyph.rest) - Left(glyph.rest)) / 2;
        const float widest = halfWidth > 0 ? 1 + SideRoom(glyphs, glyph) / halfWidth : size;
        const Vec2 scale{std::min(size, widest), size};
        for (size_t i = 0; i < glyph.corners.size(); ++i) glyph.corners[i] = middle + (glyph.rest[i] - middle) * scale;
        elapsed -= _delay;
    }
    return progress == 1;
}

}  // namespace yumbo
