/*
 * Clears the cubes of one colour, or leads a combination that clears the board in rings or turns
 * those cubes into rockets or bombs. Each path fills _aroundCell with its targets and then takes
 * them from the back, so the order of that stack is the order of the effect. Delayed steps share
 * the stack and _selectedCell, and the step that empties the stack finishes the blast. Where the
 * grid's refresh is locked, that last step also unlocks it.
 */
#include "board/boosts/Cube.h"

#include "board/api/EItemType.h"
#include "board/api/IExecutionOrderManager.h"
#include "board/api/IGridManager.h"
#include "board/api/IScoreManager.h"
#include "board/cell/CellController.h"
#include "board/config/BoostConfigurationData.h"
#include "board/cubes/Bead.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/IParticleManagement.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

constexpr float kCameraShakeDelay = 2.5f;
constexpr float kComboBlastSoundDelay = 1.2f;
constexpr float kSweepMargin = 0.05f;
// A ring takes every cell whose squared distance is less than this beyond that of its nearest.
constexpr float kRingThickness = 2.5f;

// The stack must not be empty. Its last entry is the next to go.
ICellController& Pop(CellStack& cells) {
    ICellController& top = *cells.back();
    cells.pop_back();
    return top;
}

}  // namespace

EItemType Cube::Type() const { return EItemType::Cube; }

void Cube::SetColorType(EColor color) {
    _color = color;
    ChangeSprite(color);
}

void Cube::ChangeSprite(EColor type) { _spriteRenderer->SetSprite(Sprites().GetCubeSprite(type)); }

void Cube::SearchOwnColor(ICellController& center) {
    _selectedCell = &center;
    _aroundCell = Grid().SearchForItem(center, {EItemType::Bead, _color});
    _aroundCell.pop_back();  // The centre.
}

void Cube::RunCubeParticle(Vec2 position) const {
    // Sub-types of coloured items start at 1 and the sheet's rows at 0, so sub-type 1 takes row 0.
    SpawnEffect(OBJECTS_POOL_CUBE_EFFECT_NAME, position).Child(0).Require<ParticleSystem>().SetSheetRow(SubType() - 1);
    SpawnEffect(OBJECTS_POOL_CUBE_EFFECT, position)
        .Child(0)
        .Require<SpriteRenderer>()
        .SetColor(Sprites().GetCubeMaterial(_color));
}

void Cube::Blast() {
    const BoostConfigurationData& config = ConfigData();
    PlaySound(EClipName::CubeEnergy);
    SearchOwnColor(LeaveCell(true));
    const Vec2 center = _selectedCell->Position();
    for (const ICellController* cell : _aroundCell) {
        Particles().SetThunderboltLine(center, cell->Position(), Bind(this, [cell] {
                                           // The bolt takes time to arrive, and the bead may have
                                           // left the cell by then.
                                           if (Bead* bead = cell->BeadInside()) bead->PlayShakeAnimation();
                                       }));
    }
    After(config._cubeThunderDelay, [] { Particles().DestroyThunderboltLine(); });
    RunCubeParticle(center);

    // DeleteCube unlocks this. Until then the grid must not refresh, as the cells in _aroundCell
    // are still to be cleared.
    Grid().LockRefresh();
    After(config._cubeThunderDelay, [this] { DeleteCube(); });
    // Counted from now, this falls _boostRemoveDelay after DeleteCube is due.
    Order().RemoveFromExecutionOrder(config._cubeThunderDelay + config._boostRemoveDelay);
}

void Cube::DeleteCube() {
    PlaySound(EClipName::CubeBlast);
    // Targets are counted before the loop, so those emptied by another blast still score: 12 cells
    // and the cube itself make 13, even if two cells are skipped below.
    _itemCounter += static_cast<int>(_aroundCell.size());
    Grid().ClearStack();
    while (!_aroundCell.empty()) {
        ICellController& cell = Pop(_aroundCell);
        // Another blast may have been quicker.
        if (!cell.HaveBeadInside()) continue;
        // The surroundings are handled while the bead is still in its cell; the next line then
        // collects it.
        Grid().CollectAroundCell(cell);
        cell.CollectLastItem(true, this);
    }
    Grid().ResetExpolorerSetAndDestroy(_color);
    Score().AddScore(_itemCounter, _selectedCell->Position(), _color);
    DisableSceneObject();
    Grid().UnlockRefresh();
}

void Cube::ImmediateBlastForSkip() {
    SearchOwnColor(LeaveCell(false));
    _itemCounter += static_cast<int>(_aroundCell.size());
    while (!_aroundCell.empty()) Pop(_aroundCell).CollectLastItem(false, this);
    Score().AddScore(_itemCounter);
    DisableSceneObject();
}

void Cube::ExcuteComboBoost(ICellController& cell, const Boost& secondBoost) {
    _selectedCell = &cell;
    if (secondBoost.Type() == EItemType::Cube) {
        CubeCubeCombo();
    } else {
        CubeBoostCombo(secondBoost.Type() == EItemType::Rocket);
    }
}

void Cube::CubeCubeCombo() {
    const std::optional<Vec2> position = _selectedCell->Position();
    _aroundCell = Grid().GetAllCellsAround(*_selectedCell);
    // The list arrives with the centre first and the nearest cells after it. Reversed, it gives up
    // the centre to the pop below and then yields the nearest cells first.
    std::ranges::reverse(_aroundCell);
    _aroundCell.pop_back();  // The centre.

    SpawnEffect(OBJECTS_POOL_CUBE_CUBE_EFFECT_NAME, *position);
    Events().BroadcastEvent(ETypeEvent::OnCubeCombo, position);
    SetBoostState(EBoostState::Blast);
    After(kCameraShakeDelay, [] { Particles().CameraShakeForCube(); });
    PlaySound(EClipName::CubeCubeBlast);
    Grid().LockRefresh();
    After(ConfigData()._cubeCubeDestroyDelay, [this] { DestroyCubeCubeStack(); });
}

// Clears one ring and schedules itself for the next until no cell is left. At least one cell must
// be waiting, since the ring is measured from the last entry.
void Cube::DestroyCubeCubeStack() {
    const auto nextDistance = [this] {
        return CellController::Distance(_selectedCell->Index(), _aroundCell.back()->Index());
    };
    // Fixed before the loop, because each pop changes the nearest distance. From squared distance
    // 1 the limit is 3.5 and takes 1 and 2; the next ring starts at 4 and takes 4 and 5; the one
    // from 8 takes 8, 9 and 10.
    const float ringEnd = nextDistance() + kRingThickness;
    while (!_aroundCell.empty() && nextDistance() < ringEnd) Hit(Pop(_aroundCell), true);

    if (!_aroundCell.empty()) {
        After(ConfigData()._cubeCubeDestroyInterval, [this] { DestroyCubeCubeStack(); });
        return;
    }
    ScoreCountedItems(*_selectedCell);
    DisableSceneObject();
    Grid().UnlockRefresh();
    // The number of rings depends on the board, so the count is released only after the last one,
    // not ahead of time as in Blast.
    Order().RemoveFromExecutionOrder(ConfigData()._boostRemoveDelay);
}

void Cube::CubeBoostCombo(bool isCreateRocket) {
    const Vec2 center = _selectedCell->Position();
    PlaySound(EClipName::CubeEnergy);
    After(kComboBlastSoundDelay, [] { PlaySound(EClipName::CubeBlast); });
    _isCreateRocket = isCreateRocket;
    SearchOwnColor(*_selectedCell);
    std::ranges::reverse(_aroundCell);
    RunCubeParticle(center);
    // With nothing to convert no bolt would ever finish the combination, so it is ended and its
    // count released here.
    if (_aroundCell.empty()) {
        DisableSceneObject();
        Order().RemoveFromExecutionOrder(ConfigData()._cubeComboDestroyDelay);
        return;
    }

    for (const ICellController* cell : _aroundCell) {
        // A bolt does not say which cell it reached. Each arrival converts the next cell on the
        // stack, which the reversal above puts in the order of the bolts.
        Particles().SetThunderboltLine(center, cell->Position(), Bind(this, &Cube::CreateBoost));
    }
    After(ConfigData()._cubeThunderDelay, [this] {
        // A late bolt is cleared before it arrives, but its cube must turn all the same.
        Particles().DestroyThunderboltLine();
        while (!_aroundCell.empty()) CreateBoost();
    });
}

void Cube::CreateBoost() {
    // A bolt that arrives after the stack has run out does nothing, so the closing steps below run
    // once, with the last conversion.
    if (_aroundCell.empty()) return;
    ConvertToBoost(Pop(_aroundCell));
    if (!_aroundCell.empty()) return;

    const float delay = ConfigData()._cubeComboDestroyDelay;
    Order().RemoveFromExecutionOrder(delay);
    Grid().SetCheckForBoost(true);
    DisableSceneObject();
    // The marked boosts start kSweepMargin after this combination's own count is due for release.
    // The callback uses nothing of this cube, which is already disabled.
    After(delay + kSweepMargin, [] { Order().StartCollectingMarkedBoost(); });
}

void Cube::ConvertToBoost(ICellController& cell) const {
    // The bead may have gone since the search. The cell is already off the stack, so skipping it
    // does not hold up the finish.
    if (!cell.HaveBeadInside()) return;
    const std::optional<Vec2> position = cell.Position();
    if (_isCreateRocket) {
        Events().BroadcastEvent(ETypeEvent::OnRocketCreate, position);
        Grid().AddRocketInGrid(cell, static_cast<ETypeRoket>(Random::Range(0, 2))).MarkForCollect();
    } else {
        Events().BroadcastEvent(ETypeEvent::OnBombCreate, position);
        Grid().AddBombInGrid(cell).MarkForCollect();
    }
}

}  // namespace yumbo
