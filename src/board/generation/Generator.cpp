/*
 * Sets up the board and keeps the tallies that later draws depend on. GeneratorInitialize comes
 * first, as it creates the factory, the cells and the event listeners; CompleteGrid then fills
 * those cells from the level's data and loads the drop groups. From there the factory's makers
 * raise counts and use up goal limits, while collect events lower the counts. ResetGenerator drops
 * this state before another level is laid out.
 */
#include "board/generation/Generator.h"

#include <algorithm>
#include <utility>

#include "board/api/EItemType.h"
#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "board/cell/CellFactory.h"
#include "board/factory/ItemFactory.h"
#include "board/generation/ChanceManager.h"
#include "board/grid/GridManager.h"
#include "board/item/IceField.h"
#include "board/item/ItemHooks.h"
#include "board/level/Objective.h"
#include "engine/core/Local.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// Clocks, snowies, jam jars and compasses are counted too, but nothing announces that one has left.
constexpr std::pair<ETypeEvent, EItemType> kCollectEvents[] = {
    {ETypeEvent::OnDollCollect, EItemType::Doll},         {ETypeEvent::OnBallCollect, EItemType::Ball},
    {ETypeEvent::OnPiggyCollect, EItemType::Pig},         {ETypeEvent::OnRabbitCollect, EItemType::ChocolateRabbit},
    {ETypeEvent::OnCandyJarCollect, EItemType::CandyJar}, {ETypeEvent::OnUFOCollect, EItemType::UFO},
    {ETypeEvent::OnPumpkinCollect, EItemType::Pumpkin},   {ETypeEvent::OnBubbleCollect, EItemType::Bubble},
    {ETypeEvent::OnSoapCollect, EItemType::Soap},         {ETypeEvent::OnBladderCollect, EItemType::Bladder},
    {ETypeEvent::OnGumCollect, EItemType::Gum},           {ETypeEvent::OnSnowManCollect, EItemType::SnowMan},
};

}  // namespace

Generator::Generator() = default;
Generator::~Generator() = default;

void Generator::GeneratorInitialize(CellGrid& grid, const GridManagerConfigurationData& config) {
    _grid = &grid;
    _items = std::make_unique<ItemFactory>(*this);
    ListenToEvents();

    _cellFactory = std::make_unique<CellFactory>(config, GetNode());
    for (int x = 0; x < GRID_SIZE; ++x)
        for (int y = 0; y < GRID_SIZE; ++y) grid.Set({x, y}, _cellFactory->CreateCell(x, y));
}

void Generator::ListenToEvents() {
    Events().ListenToEvent(ETypeEvent::OnObjectivesSet, Bind(this, &Generator::SetObjectiveLimitation));
    Events().ListenToEvent(ETypeEvent::OnColorBeadCollect, Bind(this, &Generator::OnColorBeadCollect));
    // Each listener keeps its own copy of the kind, since the loop variable is gone when the event
    // arrives.
    for (const auto& [event, type] : kCollectEvents)
        Events().ListenToEvent(event, Bind(this, [this, type] { _counts.Remove(type); }));
    Inputs().ListenToInput(EInputEvent::ContinuGamePlay, Bind(this, &Generator::ContinuGameByEndMoveScreen));
}

void Generator::CompleteGrid(GridManager& gridManager, const LevelData& data) {
    // Set before anything else, because ChanceHandler reaches the chance manager through this
    // pointer.
    _gridManager = &gridManager;
    Local<ItemHooks>().SetPotGenerationData(data.potItemChance, data.potItems);

    // The level lists its static items without positions, so they are matched by the order of the
    // walk alone. If a static cell is followed by a dynamic and another static one, the two static
    // cells take items 0 and 1. Another walking order would misplace them, and could also make a
    // later piece of a 2 x 2 item before its piece 1.
    size_t nextStaticItem = 0;
    for (GridIndex at : PLAY_CELLS_TOP_DOWN) {
        const CellData& record = data.CellAt(at);
        ICellController& cell = (*_grid)[at];
        if (record.CellPortalState() != EPortalState::None)
            gridManager.SetPortal(record.CellPortalID(), at, record.CellPortalState());
        cell.SetCellType(record.CellType(), record.CellPortalState());
        cell.FreeReservation();

        // For a dynamic cell the type data is the number of its random group, used both to draw
        // the item and as the spawn group handed to the maker. A number beyond the list throws.
        if (record.CellType() == ECellType::Dynamic)
            _items->GenerateItem(cell, data.randomGroups.at(record.CellTypeData()).GetRandomItem(),
                                 record.CellTypeData());
        else if (record.CellType() == ECellType::Static)
            _items->GenerateItem(cell, data.items.at(nextStaticItem++), 0);
    }

    // Each new ice raises the ice goal, but the level's own ice is in the goal already.
    IceField& ice = Local<IceField>();
    ice.ResetGeneration();
    // If the ice count is 5, GenerateIce has just raised the goal by 5, and this takes the 5 off
    // again.
    if (ice.IceCount() > 0) Service<ILevelManager>().IncreaseObjectiveCount(EItemType::Ice, 0, -ice.IceCount());

    // Covers lie over what the cell already holds: a bubble goes to the transparent layer, a
    // prison to the lock layer. Other kinds are passed over.
    for (const ExteraItemData& cover : data.transparentItems) {
        ICellController& cell = (*_grid)[cover.index.ToGridIndex()];
        if (cover.item.ItemType() == EItemType::Bubble) cell.AttachTransparentItem(&_items->GenerateBubble());
        if (cover.item.ItemType() == EItemType::Prison) cell.AttachLockItem(&_items->GeneratePrison());
    }

    SetFirstAndLastRow();
    // The reset has to come before SetRandomGroup, which adds the new groups' chances to the
    // running total.
    ChanceHandler().Reset();
    SetRandomGroup(data.randomGroups);
    Events().BroadcastEvent(ETypeEvent::OnLevelGenerateDone);
}

// Relies on PLAY_CELLS visiting each column from its lowest row up: the first usable cell sets the
// last row and each later one overwrites the first row. Usable rows 2 to 9 give 2 and 9. Zero in
// _lastRow means that nothing has been found yet. A column without usable cells keeps 0 and
// GRID_SIZE - 1.
void Generator::SetFirstAndLastRow() {
    _lastRow.fill(0);
    _firstRow.fill(GRID_SIZE - 1);
    for (GridIndex at : PLAY_CELLS) {
        if (!(*_grid)[at].IsUseable()) continue;
        if (_lastRow[at.x] == 0) _lastRow[at.x] = at.y;
        _firstRow[at.x] = at.y;
    }
}

void Generator::SetRandomGroup(const std::vector<RandomGroupData>& records) {
    for (const RandomGroupData& record : records) {
        // The colour list is taken even from a group that is not used for drops; only the chance
        // and the pooled group depend on that.
        if (!record.colors.empty()) Local<ItemHooks>().SetColorList(record.colors, record.IsOrder());
        if (!record.UseForDrop()) continue;

        ChanceHandler().AddChance(record.Chance());
        RandomGroup& group = _groups.GetReadyGroup();
        if (Service<ILevelManager>().IsLeague())
            group.SetRandomGroupInLeague(record, *this, Service<IPlayerProfile>().PlayerLeagueMulti());
        else
            group.SetRandomGroup(record, *this);
    }
}

void Generator::ResetGenerator() {
    _limits.Clear();
    _counts.Clear();
    _itemsData = {};
    _groups.ClearGroups();
    // Boosts still waiting to land, and the pending input unlock, must not run on an emptied
    // board. The exchange leaves the member list empty before the first task is removed.
    for (TaskId task : std::exchange(_boostTasks, {})) Tasks().RemoveTask(task);
}

ChanceManager& Generator::ChanceHandler() const { return _gridManager->Chances(); }

void Generator::SetObjectiveLimitation(Objective* objective) { _limits.SetObjectiveLimitation(*objective); }

void Generator::ConsumeGoalLimit(EItemType type, int subType) {
    // A kind without a limited goal is harmless here, because GoalLimits ignores an index outside
    // its list or without a limit.
    _limits.DecreaseLimitCount(Service<ILevelManager>().GetObjectiveIndex(type, subType));
}

// A colour-changing cube may never show its goal's colour, so its limit counts those collected, not those made.
void Generator::OnColorBeadCollect(EColor color, bool isCountAsObjective) {
    // The limit falls only for cubes that count towards the goal, the board count for each one
    // collected.
    if (isCountAsObjective) ConsumeGoalLimit(EItemType::ColorChangeableBead, static_cast<int>(color));
    _counts.Remove(EItemType::ColorChangeableBead);
}

// A kind outside this list gives 0 even when it is counted, as clocks are; CountOf returns the
// plain count.
int Generator::GetCountItemInGrid(EItemType type) const {
    using enum EItemType;
    constexpr EItemType planted[] = {Ball, Doll, Bubble, Pig, ChocolateRabbit, Pumpkin, UFO, Gum};
    return std::ranges::count(planted, type) > 0 ? _counts.Of(type) : 0;
}

void Generator::OnClockCollect() { _counts.Remove(EItemType::Clock); }
void Generator::OnSnowyCollect() { _counts.Remove(EItemType::Snowy); }
void Generator::OnJamjarCollect() { _counts.Remove(EItemType::JamJar); }
void Generator::OnCompassCollect() { _counts.Remove(EItemType::Compass); }

}  // namespace yumbo
