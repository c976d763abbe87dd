/*
 * Copies the running level out of the game's services into a BoardView, so that callers can study
 * it without touching live items. Capture walks the playable cells once, describing each layer of
 * a cell, the signs of its uppermost item and the cell its portal leads to. Find then relies on
 * the order in which Capture stored the cells.
 */
#include "drive/BoardView.h"

#include "board/api/EItemType.h"
#include "board/api/ICellController.h"
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IObjective.h"
#include "board/api/IScoreManager.h"
#include "board/data/LevelData.h"
#include "board/item/Item.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IVantoGameManager.h"
#include "items/colored/MovementBomb.h"
#include "items/colored/Potion.h"
#include "items/colored/Spinner.h"
#include "items/common/Emitter.h"
#include "items/firework/Firework.h"
#include "items/jam/JamJar.h"
#include "items/large/Hanoi.h"
#include "items/roamers/UFO.h"
#include "items/turning/Clock.h"
#include "items/turning/Duck.h"

namespace yumbo {
namespace {

std::optional<ItemData> Describe(const Item* item) {
    if (!item) return std::nullopt;
    return ItemData(item->Type(), item->SubType());
}

// The item's type must match the class asked for: a reference cast throws std::bad_cast on a
// mismatch instead of giving null.
template <class Kind>
const Kind& As(const Item& item) {
    return dynamic_cast<const Kind&>(item);
}

// Whether a hit of this color from beside counts for the item. A type not listed takes any color,
// so a new item that is choosy about color needs a case here.
bool Heeds(const Item& item, EColor color) {
    switch (item.Type()) {
        case EItemType::MetalLego:
        case EItemType::Pig:
        case EItemType::SwapperPig:
        case EItemType::Statue: return false;
        case EItemType::Bladder:
        case EItemType::CandyJar:
        case EItemType::ColorLego:
        case EItemType::ColorPepsiBox:
        case EItemType::ColorPot:
        case EItemType::ColorToaster: return item.SubType() == static_cast<int>(color);
        case EItemType::Firework: return As<Firework>(item).NeedsColor(color);
        case EItemType::Hanoi: return As<Hanoi>(item).NeedsColor(color);
        case EItemType::Spinner: return As<Spinner>(item).NeedsColor(color);
        case EItemType::Potion:
            // A potion whose color is None takes any color.
            return As<Potion>(item).GetColor() == EColor::None || As<Potion>(item).GetColor() == color;
        default: return true;
    }
}

ItemSigns ReadSigns(const ICellController& cell) {
    // The same precedence as CellView::Top: lock, then fill, then inside. The transparent item is
    // never the source of signs.
    const Item* item = cell.LockItem() ? cell.LockItem() : cell.FillItem() ? cell.FillItem() : cell.InsideItem();
    ItemSigns signs;
    // An empty cell keeps the defaults: no heeded colors and no fuse.
    if (!item) return signs;
    // Bits are indexed by the EColor value, so bit 0 stays unset. A ColorPot of sub-type 2 sets
    // bit 2 alone.
    for (int color = 1; color <= COLOR_COUNT; ++color)
        signs.heededColors[color] = Heeds(*item, static_cast<EColor>(color));
    switch (item->Type()) {
        case EItemType::BombBead: signs.fuse = As<MovementBomb>(*item).TimerCount(); break;
        case EItemType::Clock: signs.isAboutToClose = As<Clock>(*item).IsOpen(); break;
        case EItemType::UFO: signs.isAboutToClose = As<UFO>(*item).IsOn(); break;
        case EItemType::Duck: signs.isSpent = !As<Duck>(*item).IsDuckAvailable(); break;
        case EItemType::JamJar: signs.isSpent = As<JamJar>(*item).IsCollected(); break;
        case EItemType::BallGenerator:
        case EItemType::BubbleGenerator:
        case EItemType::FoodThrower:
        case EItemType::RabitGenerator: signs.isSpent = As<Emitter>(*item).IsShutDown(); break;
        default: break;
    }
    return signs;
}

// Gives the other end for an Input portal only. The ends are paired by portal ID alone, and the
// first other cell with that ID wins, so an ID should belong to one pair.
std::optional<GridIndex> PortalFrom(GridIndex at) {
    const LevelData* level = Service<ILevelManager>().CurrentLevelData();
    if (!level || level->CellAt(at).CellPortalState() != EPortalState::Input) return std::nullopt;
    for (GridIndex other : PLAY_CELLS) {
        if (other != at && level->CellAt(other).CellPortalID() == level->CellAt(at).CellPortalID()) return other;
    }
    return std::nullopt;
}

}  // namespace

std::optional<BoardView> BoardView::Capture() {
    if (Service<IVantoGameManager>().GameState() != EGameState::GamePlay) return std::nullopt;
    const auto& level = Service<ILevelManager>();
    // Filled by position: moves, score and locked must stay the first three fields of BoardView,
    // in that order.
    BoardView view{level.RemainMove(), Service<IScoreManager>().ScoreValue(), Service<IGameHUD>().IsInputLock()};
    for (const IObjective* goal : level.GetObjectives()) view.goals.push_back({goal->GetItem(), goal->RemainCount()});
    for (GridIndex at : PLAY_CELLS) {
        const ICellController& cell = Service<IGridManager>().GetCell(at);
        // Holes are left out, which is why Find can miss inside the board.
        if (!cell.IsUseable()) continue;
        view.cells.push_back({at, Describe(cell.InsideItem()), Describe(cell.FillItem()),
                              Describe(cell.TransparentItem()), Describe(cell.LockItem()), ReadSigns(cell),
                              PortalFrom(at)});
    }
    return view;
}

// A binary search, so the cells must stay sorted by x and then y, as PLAY_CELLS has to list them.
// The pointer lasts only as long as `cells` is unchanged.
const CellView* BoardView::Find(GridIndex at) const {
    const auto order = [](GridIndex index) { return index.x * GRID_SIZE + index.y; };
    const auto found =
        std::ranges::lower_bound(cells, order(at), {}, [&](const CellView& cell) { return order(cell.at); });
    // For a hole the search stops at the next cell, and an index beyond the edge can share a key
    // with a real one: if GRID_SIZE were 10, (1, 12) and (2, 2) would both give 22. Hence the
    // comparison of the index itself.
    return found != cells.end() && found->at == at ? &*found : nullptr;
}

}  // namespace yumbo
