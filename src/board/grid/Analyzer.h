// Looks at the settled board. It finds out whether a move is left and shuffles the cubes if not, shows on each group
// the boost that it would make, lights up boosts that touch, and makes a group pulse when the player hesitates. The
// grid manager owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/api/BoardServices.h"
#include "board/api/CellGrid.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace yumbo {

struct LevelManagerConfigurationData;

class Analyzer final : public Object, private BoardServices {
public:
    explicit Analyzer(const CellGrid& grid);

    // True when there is no boost and no group of cubes large enough to clear. Also renews the previews and the glow.
    bool IsDeadLock();
    // Gives the level up instead when shuffling cannot help, or has failed too often in a row.
    void DoShuffle();
    void ResetShuffleCount();
    // Back to the plain look for every cube.
    void RefreashBeadSprite();

    void StopHint();
    void PauseHint();
    void ContinueHint() { _isPauseHint = false; }

private:
    void CheckBeadNeighbors(ICellController& cell, EColor color, GridOf<bool>& isChecked, CellStack& group) const;
    bool CheckBoostNeighbors(GridIndex at) const;
    bool IsShufflePossible(const CellStack& cubes) const;
    // The cells holding a cube that are joined to this one side by side, itself included, unless reached before.
    int PlacesSideBySide(GridIndex at, GridOf<bool>& isReached) const;
    void GiveUp();

    void VisualShiftDone();
    void ScheduleHint();
    void StartHint();
    const CellStack& PickHintGroup() const;
    void StopHintBeats();
    void OnRefresh();

    const CellGrid& _grid;
    std::shared_ptr<const LevelManagerConfigurationData> _configData;
    std::vector<CellStack> _hintSeries;  // The playable groups, as of the last check.
    std::vector<Ref<Bead>> _hintedBeads;
    uint32_t _startHintTaskId = 0;
    int _shuffleCount = 0;
    bool _hasGivenUp = false;
    bool _isPauseHint = false;
};

}  // namespace yumbo
