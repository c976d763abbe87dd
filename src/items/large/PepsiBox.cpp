/*
 * Keeps a box of up to ten pins and knocks off one for each accepted hit. Groups and boosts both
 * end in RemovePieces, which lowers the count, sends a rod flying, reports the pin and sets the
 * rest wobbling. Update turns the standing pins by their wobble, and the count tells which pins
 * still stand.
 */
#include "items/large/PepsiBox.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/pools/IObjectsPool.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/flyers/BowlingRod.h"

namespace yumbo {
namespace {

// Each colour's entries in the sprite collection.
enum BoxPart { kBody, kHeader, kPiece, kPartCount };

}  // namespace

void PepsiBox::SetPieces(int pieceCount, EColor color) {
    const int colorIndex = Checked(static_cast<int>(color), 0, COLOR_COUNT);
    const auto spriteOf = [&](BoxPart part) {
        // Each colour takes three entries in a row: colour 2 has its header at 3 * 2 + 1 = 7. The
        // sprite collection must keep the order of EColor and BoxPart.
        return Sprites().GetColorPepsiBoxSprite(kPartCount * colorIndex + part);
    };
    _subType = static_cast<EColor>(colorIndex);
    _pieceCount = Checked(pieceCount, 1, kPieces);
    _spriteRenderer->SetSprite(spriteOf(kBody));
    _header->SetSprite(spriteOf(kHeader));
    // Covers all ten pins, since a reused box may have had another count. With 4, pins 0 to 3
    // show.
    for (int i = 0; i < kPieces; ++i) {
        _pepsiPiecesesShake[i].Reset();
        _pieceObject[i]->SetSprite(spriteOf(kPiece));
        _pieceObject[i]->GetNode().SetActive(i < _pieceCount);
    }
}

// Pins share one sprite, so the first serves even when it is hidden.
Sprite PepsiBox::GetObjectiveSprite() const { return _pieceObject.front()->GetSprite(); }

bool PepsiBox::IsBlastItem(ICellController&, EColor blasterColor, bool isFirstTime, const CellStack*) {
    if (_pieceCount > 0 && (_subType == EColor::None || blasterColor == _subType)) {
        RemovePieces();
        // Each cube of a group can take a pin, but the sound plays once.
        if (isFirstTime) PlaySound(EClipName::BowlingHit);
    }
    return _pieceCount == 0;
}

bool PepsiBox::OnCollectItem(ICellController&, bool isEmit, Item*) {
    // A boost ignores the box's colour.
    if (_pieceCount > 0) RemovePieces();
    if (_pieceCount == 0) DestroyItem(isEmit, true);
    return false;
}

void PepsiBox::RemovePieces() {
    // The count drops first, so the rest of the method sees the pins that remain: from 10 it
    // becomes 9, pin 9 goes and pins 0 to 8 wobble.
    Node& piece = _pieceObject[--_pieceCount]->GetNode();
    _animation->Play(SCORE_LIGHT_ANIMATION);
    // If the pool gives no rod, the pin is still hidden and counted.
    if (auto* rod = Pools().GetObject<BowlingRod>(BowlingRod::kPoolName))
        rod->SetBowlingRod(GetObjectiveSprite(), piece.Position(), _pieceCount == 0);
    piece.SetActive(false);
    ReportWithoutFlight(true);
    StartShake();
}

void PepsiBox::StartShake() {
    _animation->Play(kShakeAnimation);
    // Pins that are already wobbling keep their curve, so quick hits do not restart them.
    for (PepsiPiecesShakeAnimation& wobble : std::span(_pepsiPiecesesShake).first(_pieceCount))
        if (!wobble.IsShaking()) wobble.SetVariables(GetRandomShakeCurve());
}

const Curve& PepsiBox::GetRandomShakeCurve() const {
    return _shakeAnimationCurves[Random::Index(_shakeAnimationCurves.size())];
}

void PepsiBox::Update() {
    for (int i = 0; i < _pieceCount; ++i)
        _pieceObject[i]->GetNode().SetLocalRotation(_pepsiPiecesesShake[i].GetAngle(Time::Delta()));
}

void PepsiBox::DestroyItem(bool isEmit, bool isCountAsObjective) {
    // With the count at zero, Update no longer turns any pin.
    _pieceCount = 0;
    if (isEmit) SpawnEffectOnEachCell(PARTICLE_NAME);
    FourCellItem::DestroyItem(isEmit, isCountAsObjective);
}

}  // namespace yumbo
