/*
 * Tracks the colours still to be hit in _myColors and shows each hit by switching on the marker at
 * the same index in _pieces. Both kinds of hit first take a colour out of the list and then call
 * BlastItem for the visible part. ResetPieces has to run once _pieces is wired, since the number
 * of markers picks the palette.
 */
#include "items/colored/Spinner.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

using enum EColor;
constexpr std::array ALL_COLORS_FOR_5_PIECES{Blue, Green, Yellow, Red, Purple};
constexpr std::array ALL_COLORS_FOR_6_PIECES{Blue, Green, Yellow, Red, Orange, Purple};

}  // namespace

std::string Spinner::DestroyEffectName(int piecesCount) { return fmt::format("Spinner{}Destroy", piecesCount); }

// Six pieces need their own table because Orange sits before Purple: Purple is index 4 of five but
// index 5 of six. Four pieces take the first four entries, Blue to Red.
std::span<const EColor> Spinner::AllColors() const {
    if (_pieces.size() == ALL_COLORS_FOR_6_PIECES.size()) return ALL_COLORS_FOR_6_PIECES;
    return std::span(ALL_COLORS_FOR_5_PIECES).first(_pieces.size());
}

void Spinner::ResetPieces() {
    _myColors.assign(AllColors().begin(), AllColors().end());
    for (Node* marker : _pieces) marker->SetActive(false);
    _piecesParticle->GetNode().SetActive(false);
}

// A repeated call for the same group changes nothing, as its colour is already gone from the list.
// The answer is true once no colour is left.
bool Spinner::IsBlastItem(ICellController&, EColor blasterColor, bool, const CellStack*) {
    if (RemoveColor(blasterColor)) BlastItem(blasterColor);
    return _myColors.empty();
}

// With two colours left, one goes and the item stays; with one left, that goes and the item is
// destroyed in the same call. An already empty list skips straight to the destruction.
bool Spinner::OnCollectItem(ICellController&, bool, Item*) {
    if (!_myColors.empty()) {
        const EColor color = _myColors[Random::Index(_myColors.size())];
        RemoveColor(color);
        BlastItem(color);
    }
    if (!_myColors.empty()) return false;
    DestroyItem(true, true);
    return true;
}

void Spinner::BlastItem(EColor blasterColor) {
    _animation->Play(kRotateAnimation);
    PlaySound(EClipName::SpinnerHit);
    const std::span colors = AllColors();
    // The search must succeed: callers pass a colour just removed from _myColors, which was filled
    // from this same palette.
    _pieces[std::ranges::find(colors, blasterColor) - colors.begin()]->SetActive(true);
    _piecesParticle->SetStartColor(Sprites().GetParticleColor(static_cast<int>(blasterColor)));
    _piecesParticle->GetNode().SetActive(true);
    _piecesParticle->Play();
}

void Spinner::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(DestroyEffectName(PiecesCount()));
    PlaySound(EClipName::SpinnerCollected);
    ReportCollected(isEmit, isCountAsObjective);
    DisableSceneObject();
}

}  // namespace yumbo
