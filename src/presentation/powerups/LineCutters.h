// The two power-ups that clear a whole line, one cell after another, in step with their animations.
#pragma once

#include "board/api/ICellController.h"
#include "presentation/powerups/PowerUp.h"

namespace yumbo {

class LineCutter : public PowerUp {
protected:
    // Hits the first cell of the line after `delay`, and a further one each `interval`.
    void StartCutting(ICellController& cell, ETypeRoket direction, float delay, float interval);
    virtual void OnLineCleared() = 0;
    void AddScore();

private:
    void UpdateDestroyQueue();

    CellStack _listItem;
    ICellController* _selectedCell = nullptr;
    int _itemCounter = 0;  // those worth scoring
};

// The pizza cutter: a row, from the left.
class Train final : public LineCutter {
public:
    void Execute(ICellController& cell) override;

private:
    void OnLineCleared() override;
};

// The oven: a column, from the top.
class VacuumCleaner final : public LineCutter {
public:
    void Execute(ICellController& cell) override;

private:
    void OnLineCleared() override;
    void Refresh();
};

}  // namespace yumbo
