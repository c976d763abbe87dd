#include "menu/episodes/TM_WaveScale.h"

#include <algorithm>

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

// Each letter grows about its own middle, and its neighbours stand where the text rests. It overshoots upwards and
// downwards only: at the heavy lettering's size the gap between two letters is a pixel or two, and any of it taken
// would let them run into one smudge.
bool TM_WaveScale::Pose(float elapsed) {
    float progress = 1;
    for (PlacedGlyph& glyph : m_TextComponent->Typeset().Glyphs()) {
        progress = Clamp01(elapsed / _duration);
        const float size = Eased(Ease::OutBack, progress, _easeOverShoot);
        const Vec2 middle = (glyph.rest[0] + glyph.rest[2]) / 2.0f;
        const Vec2 scale{std::min(size, 1.0f), size};
        for (size_t i = 0; i < glyph.corners.size(); ++i) glyph.corners[i] = middle + (glyph.rest[i] - middle) * scale;
        elapsed -= _delay;
    }
    return progress == 1;
}

}  // namespace yumbo
