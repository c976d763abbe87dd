/*
 * Ranks the moves on a board by an estimated worth, without playing any of them out. Planner's
 * constructor makes three passes: it indexes the cells, surveys them for goals and ways down, then
 * prices one hit on each cell. Rank gathers connected groups and adds up those prices, through
 * MatchWorth for cubes and FiringWorth for boosts. The passes have to keep their order, since the
 * later ones read what the earlier ones filled in. A Planner keeps a reference and pointers into
 * the BoardView, which therefore has to outlive it.
 */
#include "drive/MovePlanner.h"

#include <algorithm>
#include <map>

#include "board/api/CellGrid.h"
#include "board/api/EItemType.h"
#include "board/api/GroupRules.h"
#include "board/item/ItemInterfaces.h"

namespace yumbo {
namespace {

using enum EItemType;
using Cells = std::vector<const CellView*>;

// What things are worth, in about a tenth of a good move. Changing any of them changes the measured win rates.
constexpr float kAnyCube = 0.05f;
constexpr float kCubeNearGoal = 0.35f;
constexpr float kGoalCube = 1.5f;
constexpr float kGoalItem = 5;
constexpr float kObstacle = 2;
constexpr float kInTheWayDown = 3;
// Divided by the ticks left on the fuse: 90 at one tick, 45 at two, 9 at ten. So a fuse soon to
// run out outweighs most other gains.
constexpr float kLastTickOfFuse = 90;
constexpr float kRocket = 5;
constexpr float kBomb = 8;
constexpr float kColorCube = 14;
constexpr float kRowLower = 0.03f;  // A low move stirs more of the board.
// A lone boost is kept for a better moment, or a partner, unless it brings this share of what making it did.
constexpr float kKeepingShare = 0.7f;
constexpr float kGoalsLeftToHurry = 20;  // by their worth
constexpr int kNearGoal = 2;             // in steps

bool IsAnyOf(EItemType type, std::initializer_list<EItemType> kinds) { return std::ranges::count(kinds, type) > 0; }
bool IsCube(EItemType type) { return IsAnyOf(type, {Bead, BombBead, ColorChangeableBead}); }
bool IsBoost(EItemType type) { return IsAnyOf(type, {Rocket, Bomb, Cube}); }
// Nothing hits these: they are collected by reaching the bottom, or each other.
bool Sinks(EItemType type) { return IsAnyOf(type, {Doll, Dragon, CakePocket, PufferFish}); }
bool IsBooth(EItemType type) { return IsAnyOf(type, {PepsiBox, ColorPepsiBox}); }
// These cover several cells, yet take one hit from a group or a boost.
bool IsHitAsOne(EItemType type) { return IsAnyOf(type, {Hanoi, Firework, Statue}); }

// What a fixture, which never leaves the board, produces.
std::optional<EItemType> YieldOfFixture(EItemType type) {
    switch (type) {
        case BallGenerator: return Ball;
        case BubbleGenerator: return Bubble;
        case RabitGenerator: return ChocolateRabbit;
        case FoodThrower: return Doll;
        // Both kinds of toaster answer to a goal of type Toaster.
        case Toaster:
        case ColorToaster: return Toaster;
        default: return std::nullopt;
    }
}

// From a compass to the cell that it points at.
GridIndex Bearing(ItemData compass) {
    constexpr std::array<GridIndex, 4> kClockwise{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    // Sub-types run from 1 to 4: 1 points up, 2 right, 3 down and 4 left. For any other value at()
    // throws.
    return kClockwise.at(compass.ItemSubType() - 1);
}

float WorthOfBoost(EItemType boost) { return boost == Cube ? kColorCube : boost == Bomb ? kBomb : kRocket; }

float WorthOfBoostFrom(size_t groupSize) {
    switch (BoostOfGroup(groupSize)) {
        case EStateBead::Cube: return kColorCube;
        case EStateBead::Bomb: return kBomb;
        case EStateBead::Rocket: return kRocket;
        case EStateBead::Normal: return 0;
    }
    return 0;
}

// A fill or a lock keeps the item from being tapped; something in the transparent layer does not.
bool CanTap(const CellView& cell) {
    return cell.inside && !cell.fill && !cell.lock &&
           (IsCube(cell.inside->ItemType()) || IsBoost(cell.inside->ItemType()));
}

bool HoldsBoost(const CellView& cell) { return CanTap(cell) && IsBoost(cell.inside->ItemType()); }

// Boosts join boosts of any kind, while cubes join only cubes of the same sub-type, which is their
// colour. The first cell has to be one that can be tapped, as its item is read unchecked.
bool BelongTogether(const CellView& a, const CellView& b) {
    if (!CanTap(b) || HoldsBoost(a) != HoldsBoost(b)) return false;
    return HoldsBoost(a) || a.inside->ItemSubType() == b.inside->ItemSubType();
}

// The reach of a cluster of boosts.
struct Blast {
    explicit Blast(const Cells& cluster) {
        for (const CellView* cell : cluster) {
            const EItemType type = cell->inside->ItemType();
            // The conditional picks one of the counters itself, which ++ then raises. Whatever is
            // neither rocket nor bomb counts as a colour cube, so the cluster may hold boosts
            // only.
            ++(type == Rocket ? rockets : type == Bomb ? bombs : colorCubes);
        }
    }

    bool Reaches(const CellView& tapped, GridIndex at) const {
        const int across = std::abs(at.x - tapped.at.x);
        const int along = std::abs(at.y - tapped.at.y);
        // The strongest mix comes first, and each test relies on those above it having returned.
        // Two bombs reach three cells each way, a square of 7 by 7.
        if (colorCubes > 0) return true;
        if (bombs >= 2) return std::max(across, along) <= 3;
        // At most one bomb is left here. Rockets alone clear the tapped row and column, where the
        // smaller distance is 0; with a bomb among them the limit is 1, which makes it three rows
        // and three columns.
        if (rockets + bombs >= 2) return std::min(across, along) <= bombs;
        if (bombs == 1) return std::max(across, along) <= 1;
        return (tapped.inside->ItemSubType() == static_cast<int>(ETypeRoket::Horizontal) ? along : across) == 0;
    }

    int rockets = 0;
    int bombs = 0;
    int colorCubes = 0;
};

class Planner {
public:
    explicit Planner(const BoardView& board) : _board(board) {
        for (const CellView& cell : board.cells) _cells[cell.at] = &cell;
        // Needs a pass of its own before the pricing: a goal late in the list can mark cells that
        // come early in it.
        for (const CellView& cell : board.cells) Survey(cell);
        for (const CellView& cell : board.cells) _hitWorth[cell.at] = HitWorth(cell);
    }

    std::vector<GridIndex> Rank() const {
        // A multimap, because two moves may have the same worth and both have to stay.
        std::multimap<float, GridIndex, std::greater<>> moves;
        GridOf<bool> seen;
        for (const CellView& cell : _board.cells) {
            if (!CanTap(cell) || seen[cell.at]) continue;
            // Marks the whole group as seen, so it is entered once, from its first cell in the
            // board's order. Groups too small to play are marked as well and then dropped.
            const Cells group = GroupOf(cell, seen);
            if (HoldsBoost(cell)) {
                // The blast is centred on the tapped cell, so each member of the cluster is tried
                // as the one to tap.
                const CellView& best =
                    *std::ranges::max(group, {}, [&](auto* each) { return FiringWorth(group, *each); });
                moves.emplace(FiringWorth(group, best), best.at);
            } else if (IsPlayableGroup(group.size())) {
                moves.emplace(MatchWorth(group), PlaceForBoost(group));
            }
        }
        std::vector<GridIndex> ranked;
        for (const auto& move : moves) ranked.push_back(move.second);
        return ranked;
    }

private:
    bool ServesGoal(ItemData item) const {
        const auto yield = YieldOfFixture(item.ItemType());
        return std::ranges::any_of(_board.goals, [&](const GoalView& goal) {
            // What a fixture yields serves the goal of its kind, whatever the goal's sub-type.
            if (goal.left <= 0) return false;
            return yield ? goal.item.ItemType() == *yield : goal.item.Matches(item);
        });
    }

    bool IsNearlyWon() const {
        float left = 0;
        for (const GoalView& goal : _board.goals)
            left += static_cast<float>(goal.left) * (goal.item.ItemType() == Bead ? kGoalCube : kGoalItem);
        return left <= kGoalsLeftToHurry;
    }

    void Survey(const CellView& cell) {
        const auto top = cell.Top();
        // Looked at apart from the top item, so that a transparent goal in the cell of a plain
        // cube is noted before the return below.
        if (cell.transparent && ServesGoal(*cell.transparent)) MarkSurroundings(cell.at);
        // Cubes leave here even when they are goals; HitWorth gives them their price.
        if (!top || IsCube(top->ItemType()) || !ServesGoal(*top)) return;
        if (Sinks(top->ItemType())) return MarkWayDown(cell);
        // A spent item gains nothing from a hit now, so cubes near it earn no extra, except around
        // a Duck.
        if (!cell.signs.isSpent || top->ItemType() == Duck) MarkSurroundings(cell.at);
        // An item that heeds no colour is not moved by cubes popping beside it, as PoppingWorth
        // has it. One such goal is enough to make MatchWorth double the worth of new boosts for
        // the whole board.
        _needsBoosts |= cell.signs.heededColors.none();
    }

    void MarkSurroundings(GridIndex goal) {
        // Distance is counted in steps along rows and columns: a cell one across and one up is 2
        // away and counts, one two across and one up is 3 away and does not. The |= keeps what
        // other goals marked.
        for (const CellView& cell : _board.cells)
            _isNearGoal[cell.at] |= std::abs(cell.at.x - goal.x) + std::abs(cell.at.y - goal.y) <= kNearGoal;
    }

    // Through portals, to the bottom; a cake's way ends at its box, which itself has nowhere to go.
    void MarkWayDown(const CellView& sinker) {
        const ItemData box(CakePocket, ICakePocket::POCKET_SUB_TYPE);
        for (GridIndex at = sinker.at; at.IsInPlayArea();) {
            const CellView* cell = _cells[at];
            // Beyond a marked cell the way is known already. This also ends the walk if portals
            // lead round in a circle.
            if (_isInTheWay[at] || (cell && cell->inside == box)) return;
            _isInTheWay[at] = true;
            // Where the board has no cell the way simply goes on one row down.
            at = cell && cell->portalTo ? *cell->portalTo : GridIndex{at.x, at.y - 1};
        }
    }

    // Of one hit on the cell's uppermost item.
    float HitWorth(const CellView& cell) const {
        const auto top = cell.Top();
        // A sinking item has no price of its own; the cells on its way carry it instead.
        if (!top || cell.signs.isSpent || Sinks(top->ItemType())) return 0;
        const EItemType type = top->ItemType();
        const float way = _isInTheWay[cell.at] ? kInTheWayDown : 0;
        if (IsCube(type) || IsBoost(type)) {
            const float bubble = cell.transparent && ServesGoal(*cell.transparent) ? kGoalItem : 0;
            // Without a fuse the count is not above 0, and the test also keeps it out of the
            // division.
            const float fuse = cell.signs.fuse > 0 ? kLastTickOfFuse / static_cast<float>(cell.signs.fuse) : 0;
            // A plain cube near a goal and in the way of a sinking item comes to 3 + 0.35 = 3.35;
            // the same cube elsewhere is worth 0.05.
            const float own = ServesGoal(*top)       ? (type == Bead ? kGoalCube : kGoalItem)
                              : _isNearGoal[cell.at] ? kCubeNearGoal
                                                     : kAnyCube;
            return way + bubble + fuse + own;
        }
        // A fixture that serves no goal stays on the board, so hitting it does not even clear the
        // way. Any other item gives 2, or 5 if something has to sink past it.
        if (!ServesGoal(*top)) return YieldOfFixture(type) ? 0 : way + kObstacle;
        const bool isRareChance = cell.signs.isAboutToClose || cell.signs.heededColors.none();
        // A goal item is worth 5, or 10 if it is about to close or heeds no colour. A booth gets 3
        // a hit, because PoppingWorth counts it once for each cube beside it.
        return way + kGoalItem * (isRareChance ? 2 : IsBooth(type) ? 0.6f : 1);
    }

    Cells GroupOf(const CellView& start, GridOf<bool>& seen) const {
        Cells group{&start};
        seen[start.at] = true;
        // The group grows while it is walked, so the loop goes by index; push_back could
        // invalidate an iterator.
        for (size_t i = 0; i < group.size(); ++i) {
            for (GridIndex step : SIDE_STEPS) {
                const CellView* next = _cells[group[i]->at + step];
                // The exchange comes last, so that only cells which join are marked. A neighbour
                // of another colour stays unseen and can start its own group.
                if (next && BelongTogether(start, *next) && !std::exchange(seen[next->at], true)) group.push_back(next);
            }
        }
        return group;
    }

    // Of popping cubes of one colour, and of what that does to the items beside them.
    float PoppingWorth(const Cells& cubes, int color) const {
        float worth = 0;
        GridOf<bool> isHit;
        for (const CellView* cube : cubes) {
            worth += _hitWorth[cube->at];
            for (GridIndex step : SIDE_STEPS) {
                const CellView* next = _cells[cube->at + step];
                // Cubes and boosts that can be tapped are left out, as popping beside them does
                // nothing to them. A locked cube is not among these and counts if it heeds the
                // colour.
                if (!next || !next->Top() || CanTap(*next) || !next->signs.heededColors[color]) continue;
                const ItemData item = *next->Top();
                // A compass takes the hit only from the cell that it points at.
                if (item.ItemType() == Compass && next->at + Bearing(item) != cube->at) continue;
                // An obstacle with three popped cubes beside it is counted once, a booth three
                // times.
                if (!std::exchange(isHit[next->at], true) || IsBooth(item.ItemType())) worth += _hitWorth[next->at];
            }
        }
        return worth;
    }

    bool IsBesideBoost(const CellView* cell) const {
        return std::ranges::any_of(SIDE_STEPS, [&](GridIndex step) {
            const CellView* next = _cells[cell->at + step];
            return next && HoldsBoost(*next);
        });
    }

    float MatchWorth(const Cells& group) const {
        float boost = WorthOfBoostFrom(group.size());
        // The two doublings can both apply: a rocket's 5 becomes 10, and 20 if the group also
        // touches a boost.
        if (_needsBoosts) boost *= 2;
        if (std::ranges::any_of(group, [this](const CellView* cell) { return IsBesideBoost(cell); })) boost *= 2;
        // The group's first cell stands for its height. The 0.03 a row mostly decides between
        // moves that are otherwise about equal.
        const float depth = static_cast<float>(LAST_PLAY - group.front()->at.y) * kRowLower;
        return PoppingWorth(group, group.front()->inside->ItemSubType()) + boost + depth;
    }

    // Beside another boost, or else in line with most that is worth hitting.
    GridIndex PlaceForBoost(const Cells& group) const {
        // Without a boost to place, it makes no difference which cube is tapped.
        if (WorthOfBoostFrom(group.size()) == 0) return group.front()->at;
        const auto merit = [this](const CellView* place) {
            float inLine = 0;
            for (int i = FIRST_PLAY; i <= LAST_PLAY; ++i)
                inLine += _hitWorth[{place->at.x, i}] + _hitWorth[{i, place->at.y}];
            // Pairs compare their first part first, so a place beside a boost beats any sum along
            // the row and column.
            return std::pair(IsBesideBoost(place), inLine);
        };
        return std::ranges::max(group, {}, merit)->at;
    }

    float FiringWorth(const Cells& cluster, const CellView& tapped) const {
        const EItemType type = tapped.inside->ItemType();
        const bool isAlone = cluster.size() == 1;
        float worth = 0;
        // A lone colour cube takes the tappable cubes of its own colour wherever they are, so it
        // is priced like one large match. In a cluster the colour no longer matters, and Blast
        // reaches everything.
        if (isAlone && type == Cube) {
            const int color = tapped.inside->ItemSubType();
            Cells cubes;
            for (const CellView& cell : _board.cells)
                if (CanTap(cell) && !HoldsBoost(cell) && cell.inside->ItemSubType() == color) cubes.push_back(&cell);
            worth = PoppingWorth(cubes, color);
        } else {
            const Blast blast(cluster);
            for (const CellView& cell : _board.cells) {
                if (!cell.Top() || !blast.Reaches(tapped, cell.at)) continue;
                // The item's worth is added for every cell it covers, though it takes a single
                // hit. The half is a rough balance: four reached cells add up to the worth of two.
                worth += _hitWorth[cell.at] * (IsHitAsOne(cell.Top()->ItemType()) ? 0.5f : 1);
            }
        }
        // A lone rocket has to gain more than 0.7 * 5 = 3.5 to come out above nothing, a bomb 5.6
        // and a colour cube 9.8. Below that the move turns negative but stays in the ranking. Near
        // the end nothing is taken off.
        return isAlone && !IsNearlyWon() ? worth - kKeepingShare * WorthOfBoost(type) : worth;
    }

    const BoardView& _board;
    GridOf<const CellView*> _cells;
    GridOf<bool> _isNearGoal;
    GridOf<bool> _isInTheWay;  // Of something that has to sink.
    GridOf<float> _hitWorth;
    bool _needsBoosts = false;  // Some goal yields to nothing else.
};

}  // namespace

std::vector<GridIndex> RankMoves(const BoardView& board) { return Planner(board).Rank(); }

}  // namespace yumbo
