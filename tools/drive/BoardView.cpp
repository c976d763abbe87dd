#include "drive/BoardView.h"

#include "board/api/ICellController.h"
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IObjective.h"
#include "board/api/IScoreManager.h"
#include "board/item/Item.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IVantoGameManager.h"

namespace yumbo {
namespace {

std::optional<ItemData> Describe(const Item* item) {
    if (!item) return std::nullopt;
    return ItemData(item->Type(), item->SubType());
}

}  // namespace

std::optional<BoardView> BoardView::Capture() {
    if (Service<IVantoGameManager>().GameState() != EGameState::GamePlay) return std::nullopt;
    const auto& level = Service<ILevelManager>();
    BoardView view{level.RemainMove(), Service<IScoreManager>().ScoreValue(), Service<IGameHUD>().IsInputLock()};
    for (const IObjective* goal : level.GetObjectives()) view.goals.push_back({goal->GetItem(), goal->RemainCount()});
    for (GridIndex at : PLAY_CELLS) {
        const ICellController& cell = Service<IGridManager>().GetCell(at);
        if (!cell.IsUseable()) continue;
        view.cells.push_back({at, Describe(cell.InsideItem()), Describe(cell.FillItem()),
                              Describe(cell.TransparentItem()), Describe(cell.LockItem())});
    }
    return view;
}

const CellView* BoardView::Find(GridIndex at) const {
    const auto order = [](GridIndex index) { return index.x * GRID_SIZE + index.y; };
    const auto found =
        std::ranges::lower_bound(cells, order(at), {}, [&](const CellView& cell) { return order(cell.at); });
    return found != cells.end() && found->at == at ? &*found : nullptr;
}

}  // namespace yumbo
