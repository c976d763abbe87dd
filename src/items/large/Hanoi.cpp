/*
 * Keeps the rules of the ring tower: which colour is due, what removes a ring and when the item
 * ends. The visible rings belong to a pooled HanoiTower, which SetPieces fetches and which must be
 * moved, relayered and let go along with the item. Removing a ring goes through the tower, whose
 * broadcast can come back as StartMovement with the ring's goal.
 */
#include "items/large/Hanoi.h"

#include <utility>

#include "framework/pools/IObjectsPool.h"
#include "gameflow/api/IAudioManager.h"
#include "items/large/HanoiTower.h"

namespace yumbo {
namespace {

using enum EColor;
constexpr EColor All_COLORS[][Hanoi::kMaxPieces] = {
    {Red, Yellow, Green, Blue},
    {Red, Yellow, Green, Blue, Purple},
    {Red, Orange, Yellow, Green, Blue, Purple},
};

}  // namespace

// Shorter rows are padded to six entries, so the span is cut to the real count: 5 pieces read row
// 1 and its first five colours.
std::span<const EColor> Hanoi::RingColors(int pieceCount) {
    return std::span(All_COLORS[pieceCount - kMinPieces]).first(pieceCount);
}

void Hanoi::SetPieces(int pieceCount) {
    pieceCount = Checked(pieceCount, kMinPieces, kMaxPieces);
    _myColors = RingColors(pieceCount);
    _currentPiece = 0;
    _hanoiTower = &*Ref(Pools().GetObject<HanoiTower>(HANOI_PIECES_OBJECT_NAME[pieceCount - kMinPieces]));
    _hanoiTower->ResetPicese(Position());
}

void Hanoi::SetPosition(Vec2 position) {
    FourCellItem::SetPosition(position);
    // The tower is a separate object, so it has to be moved by hand. There is none before
    // SetPieces.
    if (_hanoiTower) _hanoiTower->GetNode().SetPosition(Position());
}

void Hanoi::ChangeLayer(SortingLayer layer) {
    FourCellItem::ChangeLayer(layer);
    if (_hanoiTower) _hanoiTower->ChangeLayer(layer);
}

// Neighbouring rings never share a colour, so a group takes one at most, however often it touches.
bool Hanoi::IsBlastItem(ICellController&, EColor blasterColor, bool, const CellStack*) {
    if (NeedsColor(blasterColor)) RemovePiece();
    return PiecesLeft() == 0;
}

bool Hanoi::OnCollectItem(ICellController&, bool, Item* collectorItem) {
    if (!_hanoiTower) return false;
    // A boost that reaches several of the four cells still takes only one ring.
    if (PiecesLeft() > 0 && IsNewCollector(collectorItem)) RemovePiece();
    if (PiecesLeft() == 0) DestroyItem(true, true);
    return false;
}

void Hanoi::RemovePiece() {
    PlaySound(EClipName::HanoiHit);
    _hanoiTower->RemovePiece(_currentPiece, *this);
    // Raised only after the tower's call, because StartMovement may run inside it and uses the
    // index of the ring being removed.
    ++_currentPiece;
}

void Hanoi::StartMovement(Vec2 objectivePosition, int objectiveIndex) {
    _hanoiTower->SetObjective(_currentPiece, objectivePosition, objectiveIndex);
}

void Hanoi::DestroyItem(bool isEmit, bool isCountAsObjective) {
    // The pointer is cleared first, so a later OnDisable cannot switch off a tower whose rings are
    // still flying.
    if (_hanoiTower) std::exchange(_hanoiTower, nullptr)->DestroyAfterDoneJobs();
    if (isEmit) {
        PlaySound(EClipName::HanoiBlast);
        SpawnEffectOnEachCell(HANOI_PARTICLE_NAME);
    }
    FourCellItem::DestroyItem(isEmit, isCountAsObjective);
}

void Hanoi::OnDisable() {
    if (_hanoiTower) std::exchange(_hanoiTower, nullptr)->GetNode().SetActive(false);
    FourCellItem::OnDisable();
}

}  // namespace yumbo
