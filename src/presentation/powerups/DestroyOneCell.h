// The hammer: one blow on the top item of one cell. It scores nothing of its own.
#pragma once

#include "presentation/powerups/PowerUp.h"

namespace yumbo {

class DestroyOneCell final : public PowerUp {
public:
    void Execute(ICellController& cell) override;

private:
    void DestroyCell();
    void PlaySplashSound();
    void PlayOutSound();

    ICellController* _selectedCell = nullptr;
};

}  // namespace yumbo
