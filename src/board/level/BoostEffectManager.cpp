/*
 * Turns a list of cells into boosts and then sets off the boosts on the board. SetUpBoost stores
 * the plan and starts an interval task that launches one spark a turn; the tick flies the sparks,
 * and a landed spark shrinks the cube in its cell, whose callback plants the boost and takes the
 * cell off the list. When the last spark is down, collecting begins. The launch count, the sparks
 * in flight and the cell list are shared by these steps, so a reset has to clear them together.
 */
#include "board/level/BoostEffectManager.h"

#include <utility>

#include "board/api/EItemType.h"
#include "board/api/IExecutionOrderManager.h"
#include "board/api/IGridManager.h"
#include "board/api/IScoreManager.h"
#include "board/cubes/Bead.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {
namespace {

constexpr const char* BOOST_CREATOR_EFFECT = "EffectOfBoostCreator";
constexpr float kLandingSqrDistance = 0.01f;

}  // namespace

BoostEffectManager::BoostEffectManager() { CServiceLocator::Register<IBoostEffectManager>(this); }

void BoostEffectManager::Initialization(const AddBoostConfigurationData& config) {
    _configData = config;
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &BoostEffectManager::OnRefresh));
    Events().ListenToEvent(ETypeEvent::OnCollectBoost, Bind(this, &BoostEffectManager::RemoveCellFromCellList));
    Events().ListenToEvent(ETypeEvent::OnGamePlayLoaded, Bind(this, &BoostEffectManager::RegisterFixedTick));
    RegisterFixedTick();
}

void BoostEffectManager::RegisterFixedTick() { Tasks().UpdateRegister(Bind(this, &BoostEffectManager::FixedTick)); }

void BoostEffectManager::DeregisterFixedTick() {
    Tasks().UpdateDeregister(Bind(this, &BoostEffectManager::FixedTick));
    DropSparks();
}

// Registers the tick again, because a skip may have removed it during the level before.
void BoostEffectManager::OnRefresh() {
    ResetCountersAndLists();
    RegisterFixedTick();
}

void BoostEffectManager::ResetCountersAndLists() {
    DropSparks();
    _cellsForCreateBoostAtEnd.clear();
    _addBoostCounter = 0;
    _boostPlanted = 0;
    _isAllBoostPlanted = false;
}

// Sparks that have landed linger for a moment, so the whole pool is taken back.
void BoostEffectManager::DropSparks() {
    if (!_lerpStructs.empty() || _boostPlanted > 0) Pools().DeactivatePool(BOOST_CREATOR_EFFECT);
    _lerpStructs.clear();
    // With 0 left to launch, the next turn of the interval task ends it without sending a spark.
    _remainMove = 0;
}

void BoostEffectManager::Prepare(const CellStack& target, EItemType boostType, const std::vector<ETypeRoket>& rockets) {
    // This empties the stored list before the new one is copied, so the target must not be the
    // list that GetList returns.
    ResetCountersAndLists();
    _cellsForCreateBoostAtEnd = target;
    _finalBoostType = boostType;
    _rockets = rockets;
}

void BoostEffectManager::SetUpBoost(const CellStack& target, EItemType boostType,
                                    const std::vector<ETypeRoket>& rockets) {
    Prepare(target, boostType, rockets);
    Service<IGridManager>().SetCheckForBoost(true);
    Events().BroadcastEvent(ETypeEvent::OnShowSkipButton);

    if (target.empty()) {
        _isAllBoostPlanted = true;
        FireBoardBoosts();
        return;
    }
    _remainMove = static_cast<int>(target.size());
    Tasks().RepeadTaskByIntervalUntil(_configData._timeForCreate, this, [this] { return AddToList(); });
}

void BoostEffectManager::FireBoardBoosts() {
    IGridManager& grid = Service<IGridManager>();
    grid.SetCheckForBoost(true);
    // True means that no more collecting is needed, so the grid is told at once. Otherwise the
    // same call is repeated at intervals until it is true.
    if (grid.CollectAllBoost())
        grid.OnVisaulShiftDone();
    else
        Service<IExecutionOrderManager>().StartCollectingAllBoost();
}

// Launches go from the end of the list, so planted cells leaving it do not move those still waiting.
bool BoostEffectManager::AddToList() {
    if (_remainMove <= 0) return true;
    Events().BroadcastEvent(ETypeEvent::OnMoveCountUpdate, --_remainMove);
    // Three cells launch in the order 2, 1, 0. If a waiting cell has left the list meanwhile, the
    // index 2 lies past the end of the two that remain, and this turn sends nothing.
    if (_remainMove >= std::ssize(_cellsForCreateBoostAtEnd)) return _remainMove == 0;

    ICellController* cell = _cellsForCreateBoostAtEnd[_remainMove];
    Node* spark = Pools().GetObject(BOOST_CREATOR_EFFECT);
    spark->SetPosition(Service<IGameHUD>().MoveCountTextPosition());
    _lerpStructs.push_back({spark, cell, SqrDistanceFrom(spark->Position(), cell->Position())});
    PlaySound(EClipName::RemainMoveToBoostFire);
    return _remainMove == 0;
}

void BoostEffectManager::FixedTick() {
    if (_lerpStructs.empty()) return;

    // The list is emptied first, so sparks still flying can be put back without changing the one
    // being walked.
    for (const LerpStructForLineEffect& spark : std::exchange(_lerpStructs, {})) {
        if (Fly(spark))
            Land(spark);
        else
            _lerpStructs.push_back(spark);
    }

    // An empty list alone is not enough, since the next launch may still be due. The early return
    // above keeps this from running again on later ticks.
    if (_lerpStructs.empty() && _remainMove == 0) {
        _isAllBoostPlanted = true;
        Service<IExecutionOrderManager>().StartCollectingAllBoost();
    }
}

// True when the spark had arrived.
bool BoostEffectManager::Fly(const LerpStructForLineEffect& spark) const {
    const Vec2 from = spark.Item->Position();
    const Vec2 to = spark.Cell->Position();
    const float distance = SqrDistanceFrom(from, to);
    if (distance < kLandingSqrDistance) {
        spark.Item->SetPosition(to);
        return true;
    }
    // The curve is read with a ratio of squares: halfway along, it gets 0.25 and not 0.5.
    const float speed = _configData._speed * _configData._addBoostCurve.Evaluate(distance / spark.StartDistance);
    spark.Item->SetPosition(MoveTowards(from, to, speed * Time::Delta()));
    return false;
}

void BoostEffectManager::Land(const LerpStructForLineEffect& spark) {
    // The boost is planted once the cube has shrunk, so the count of landed sparks below can run
    // ahead of the boosts planted.
    if (Bead* bead = spark.Cell->BeadInside())
        bead->GetingSmallerAnimation(Bind(this, [this, cell = spark.Cell] { AfterPlayBeadAnimation(*cell); }));

    Service<IScoreManager>().AddPlantingItemScore(spark.Item->Position(), EColor::None);
    Tasks().StartDelayTask(Bind(this, [node = spark.Item] { node->SetActive(false); }), _configData._timeForCreate);
    ++_boostPlanted;
}

void BoostEffectManager::AfterPlayBeadAnimation(ICellController& cell) {
    Plant(cell, _addBoostCounter++);
    PlaySound(EClipName::RemainMoveToBoost);
    std::erase(_cellsForCreateBoostAtEnd, &cell);
}

void BoostEffectManager::AddBoostsInstantly() {
    for (size_t i = 0; i < _cellsForCreateBoostAtEnd.size(); ++i) {
        ICellController& cell = *_cellsForCreateBoostAtEnd[i];
        // A cell whose boost is already in place must not get a second one.
        if (cell.HaveBoostInside()) continue;
        cell.DisableAllItem();
        Plant(cell, i);
    }
}

void BoostEffectManager::Plant(ICellController& cell, size_t number) const {
    // Rockets need a direction for each number, as at() throws past the end. Other kinds get
    // Horizontal as a filler.
    const ETypeRoket direction = _finalBoostType == EItemType::Rocket ? _rockets.at(number) : ETypeRoket::Horizontal;
    Service<IGridManager>().AddBoostAtTheEnd(cell, _finalBoostType, direction);
}

void BoostEffectManager::RemoveCellFromCellList(ICellController* cell) {
    // Boosts are also collected when no plan is pending, and that is no error.
    if (_cellsForCreateBoostAtEnd.empty()) return;
    if (std::erase(_cellsForCreateBoostAtEnd, cell) > 0)
        cell->DisableAllItem();
    else
        Log::Error("Failed  :  X: {}  Y : {} ", cell->Index().x, cell->Index().y);
}

}  // namespace yumbo
