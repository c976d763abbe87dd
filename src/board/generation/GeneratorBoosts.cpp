// The boosts that come from outside the board: before a level, with a continue, and for the moves left at a win.
#include <algorithm>

#include "board/api/EItemType.h"
#include "board/api/ILevelManager.h"
#include "board/boosts/Bomb.h"
#include "board/boosts/Cube.h"
#include "board/boosts/Rocket.h"
#include "board/config/BoostConfigurationData.h"
#include "board/factory/ItemFactory.h"
#include "board/generation/ChanceManager.h"
#include "board/generation/Generator.h"
#include "board/grid/GridManager.h"
#include "engine/core/Random.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IGameHUD.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr float kBoostDropInterval = 0.333f;
// Level 0 brings one pair of rocket and bomb, level 2 brings three, and higher levels stay at
// three.
constexpr int kMaxCrownRushPairs = 3;
constexpr int kDoubleSetContinue = 4;

void SpendBoost(EBoostType type) {
    // Indexed by the boost type's number, so the names must keep the order of EBoostType.
    constexpr const char* currencyNames[] = {"Rocket", "Bomb", "Cube"};
    Events().BroadcastEvent(ETypeEvent::OnCurrencyChange, currencyNames[static_cast<int>(type)], -1, "GamePlay",
                            "Start");
    Service<IPlayerProfile>().DecreaseBoostCount(type);
}

}  // namespace

void Generator::AddBoostToGrid(const BoostChoice& haveBoost, bool isStartGamePlay) {
    // The crown rush's level is -1 while none is running.
    const int crownRushPairs = std::min(Service<IPlayerProfile>().CrownRushLevel() + 1, kMaxCrownRushPairs);
    // Asks for one cell per chosen boost and two per pair. Fewer may come back, and then the later
    // drops find no cell. When play is not starting the pairs are skipped and their cells stay
    // unused.
    CellStack cells =
        _gridManager->CellsCanChangeToBoost(static_cast<int>(std::ranges::count(haveBoost, true)) + 2 * crownRushPairs);

    int dropped = 0;
    // Read after the count has gone up, so the first boost lands at 2 x 0.333 = 0.666 seconds and
    // the second at 0.999.
    const auto lastLanding = [&] { return kBoostDropInterval * static_cast<float>(dropped + 1); };
    const auto drop = [&](EBoostType type) {
        if (cells.empty()) return false;
        const GridIndex index = cells.back()->Index();
        cells.pop_back();
        ++dropped;
        // The task runs after this call has returned, so it holds copies of the type and index.
        _boostTasks.push_back(
            Tasks().StartDelayTask(Bind(this, [=, this] { CreateBoost(type, index); }), lastLanding()));
        return true;
    };

    // Pairs go first and so have first claim on the cells when these are short.
    for (int pair = 0; isStartGamePlay && pair < crownRushPairs; ++pair) {
        drop(EBoostType::Rocket);
        drop(EBoostType::Bomb);
    }
    // The order of the tests matters: a boost is spent only once it has found a cell, and one
    // given with a continue is not spent at all.
    for (EBoostType type : {EBoostType::Rocket, EBoostType::Bomb, EBoostType::Cube})
        if (haveBoost[static_cast<int>(type)] && drop(type) && isStartGamePlay) SpendBoost(type);

    // After the last drop this is that boost's own landing time, so input opens only when it has
    // landed and the configured delay has passed. With no drops the unlock is still scheduled,
    // with no delay.
    const float delay = dropped > 0 ? lastLanding() + _gridManager->BoostConfigData().AddingBoostInGridDelay() : 0;
    _boostTasks.push_back(Tasks().StartDelayTask(Bind(this, &Generator::UnlockInput), delay));
}

// The level's first continue brings no boost, each later one a boost more, and the fifth the full set twice.
void Generator::ContinuGameByEndMoveScreen(int countBoost) {
    if (countBoost < 1 || countBoost > kDoubleSetContinue) return;

    // A count of 1 gives a rocket, 2 adds a bomb, 3 adds a cube, and 4 gives all three twice.
    const BoostChoice boosts{true, countBoost >= 2, countBoost >= 3};
    for (int sets = countBoost == kDoubleSetContinue ? 2 : 1; sets > 0; --sets) {
        // Each AddBoostToGrid schedules one unlock, so each set takes its own lock.
        Service<IGameHUD>().SetLockInput();
        AddBoostToGrid(boosts, false);
    }
}

void Generator::CreateBoost(EBoostType type, GridIndex index) {
    ICellController& cell = (*_grid)[index];
    // Made before the cell is cleared, because a cube may take its colour from the bead still
    // lying there.
    Boost& boost = GenerateStartBoost(type, cell);
    cell.ClearInsideItem(false, false);
    cell.AttachInsideItem(&boost, true);
    boost.OnBuiltUp();
}

Boost& Generator::GenerateStartBoost(EBoostType type, const ICellController& cell) {
    // The upper bound is excluded, so the kind is 0 or 1.
    if (type == EBoostType::Rocket) return _items->GenerateRocket(static_cast<ETypeRoket>(Random::Range(0, 2)));
    if (type == EBoostType::Bomb) return _items->GenerateBomb();

    int color = Service<ILevelManager>().GetHeadRandomGroup().GetRandomBeadItem().ItemSubType();
    // Colour 0 means that the level's head group named none. The bead being replaced then decides,
    // or a random colour if the cell holds no bead.
    if (color == 0) color = cell.HaveBeadInside() ? cell.InsideItem()->SubType() : ChanceHandler().GetRandomBeadColor();
    return _items->GenerateCube(static_cast<EColor>(color));
}

void Generator::UnlockInput() {
    Service<IGameHUD>().SetUnlockInput();
    _gridManager->CheckDeadLock();
    Events().BroadcastEvent(ETypeEvent::OnGamePlayStartUp);
}

Boost* Generator::AddBoostToGridAtTheEnd(ICellController& cell, EItemType boostType, ETypeRoket rocketKind) {
    Boost* boost = nullptr;
    if (boostType == EItemType::Bomb) boost = &_items->GenerateBomb();
    if (boostType == EItemType::Rocket) boost = &_items->GenerateRocket(rocketKind);
    // Leaves before the cell is touched, so an unsupported kind costs it nothing. OnBuiltUp is not
    // called on this path, unlike in CreateBoost.
    if (!boost) return nullptr;

    cell.ClearInsideItem(false, false);
    cell.AttachInsideItem(boost, true);
    return boost;
}

}  // namespace yumbo
