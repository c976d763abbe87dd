/*
 * Joins neighbouring jars of one group into shared shelves, then collects each jar on its first
 * hit. Setup gives a jar a shelf of its own, and the joins follow once the level has been
 * generated. A collected jar only hides itself and tells its shelf, which calls DestroyItem on its
 * jars when the last is gone.
 */
#include "items/jam/JamJar.h"

#include <utility>

#include "board/api/IGridManager.h"
#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"
#include "items/jam/JamJarShelf.h"

namespace yumbo {

void JamJar::Setup(int groupIndex) {
    _groupIndex = groupIndex;
    _shelfTypeIndex = 0;
    _isJamJarCollected = false;
    _jamJarGO->SetActive(true);
    // AddJamJar calls shared_from_this, so the shelf must already be owned by a shared_ptr. The
    // jar then keeps it alive.
    std::make_shared<JamJarShelf>()->AddJamJar(*this);
    EditSprites();
    Listen(ETypeEvent::OnLevelGenerateDone, Bind(this, &JamJar::OnLevelGenerateDone));
}

// Every jar looks up and to the left, so each pair of neighbours meets once.
void JamJar::OnLevelGenerateDone() {
    JoinNeighbour({0, 1}, ShelfType::Down, ShelfType::Top);
    JoinNeighbour({-1, 0}, ShelfType::Right, ShelfType::Left);
}

void JamJar::JoinNeighbour(GridIndex step, ShelfType ownMark, ShelfType neighbourMark) {
    // An empty cell or another kind of item gives null here, and no join.
    auto* neighbour = dynamic_cast<JamJar*>(Grid().GetCell(_parentCell->Index() + step).FillItem());
    if (!neighbour || neighbour->_groupIndex != _groupIndex) return;
    AddMark(ownMark);
    neighbour->AddMark(neighbourMark);
    neighbour->_shelf->AddShelf(*_shelf);
}

void JamJar::AddMark(ShelfType mark) {
    // Sums of two marks are unique: Down 2 + Top 4 = MiddleV 6, Left 7 + Right 8 = MiddleH 15.
    // Three neighbours, such as 2 + 4 + 7 = 13, match no shape.
    _shelfTypeIndex += static_cast<int>(mark);
    EditSprites();
}

void JamJar::EditSprites() {
    // A jar with three or four neighbours has no picture of its own.
    const ShelfType shape = _shelfSceneObjects.contains(ShelfTypeIndex()) ? ShelfTypeIndex() : ShelfType::MiddleH;
    _spriteRenderer->SetSprite(_shelfSceneObjects.at(shape));
}

bool JamJar::IsBlastItem(ICellController&, EColor, bool, const CellStack*) {
    CollectJamJar();
    // False although the jar was hit: the cell is freed by DestroyItem, not by the caller.
    return false;
}

bool JamJar::OnCollectItem(ICellController&, bool, Item*) {
    CollectJamJar();
    return false;
}

void JamJar::CollectJamJar() {
    // The flag is set before the shelf is told, because the shelf counts this jar too.
    if (std::exchange(_isJamJarCollected, true)) return;
    SpawnEffect(JAMJAR_PARTICLE);
    _jamJarGO->SetActive(false);
    ReportWithoutFlight(true);
    _shelf->JamJarCollected();
}

void JamJar::DestroyItem(bool, bool) {
    SpawnEffect(JAMJAR_SHELF_PARTICLE);
    _parentCell->DisableAllItem();
}

void JamJar::ShakeInvalid() {
    PlaySound(EClipName::InvalidMove);
    _animation->Play(INVALID_JamJar_ANIMATION_NAME);
}

}  // namespace yumbo
