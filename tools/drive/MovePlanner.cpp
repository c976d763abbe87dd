#include "drive/MovePlanner.h"

#include <set>

namespace yumbo {
namespace {

using enum EItemType;
using Cells = std::vector<const CellView*>;

// What things are worth, in about a tenth of a good move.
constexpr float kAnyCube = 0.1f;
constexpr float kGoalCube = 2;
constexpr float kGoalItem = 5;
constexpr float kObstacle = 1.5f;
constexpr float kUnderSinker = 3;
constexpr float kTickingBomb = 25;
constexpr int kMovesLeftToHurry = 4;

bool IsAnyOf(EItemType type, std::initializer_list<EItemType> kinds) { return std::ranges::count(kinds, type) > 0; }
bool IsCube(EItemType type) { return IsAnyOf(type, {Bead, BombBead, ColorChangeableBead}); }
bool IsBoost(EItemType type) { return IsAnyOf(type, {Rocket, Bomb, Cube}); }
// These are collected by reaching the bottom, or each other.
bool Sinks(EItemType type) { return IsAnyOf(type, {Doll, Dragon, CakePocket}); }
bool OnlyBoostsHurt(EItemType type) { return IsAnyOf(type, {MetalLego}); }
bool WantsItsOwnColor(EItemType type) {
    return IsAnyOf(type, {ColorLego, ColorPot, CandyJar, ColorToaster, Bladder, PepsiBox});
}

// The goal that hitting this kind brings nearer, besides its own.
EItemType Yield(EItemType type) {
    switch (type) {
        case BallGenerator: return Ball;
        case BubbleGenerator: return Bubble;
        case RabitGenerator: return ChocolateRabbit;
        case FoodThrower: return Doll;
        case ColorToaster: return Toaster;
        case PepsiBox: return ColorPepsiBox;
        case BombBead:
        case ColorChangeableBead: return Bead;
        default: return type;
    }
}

class Planner {
public:
    explicit Planner(const BoardView& board) : _board(board) {}

    std::vector<GridIndex> Rank() const {
        std::multimap<float, GridIndex, std::greater<>> moves;
        std::set<const CellView*> seen;
        for (const CellView& cell : _board.cells) {
            if (!IsFree(cell) || seen.contains(&cell)) continue;
            const Cells group = GroupOf(cell);
            seen.insert(group.begin(), group.end());
            if (IsBoost(cell.inside->ItemType())) {
                moves.emplace(BoostWorth(group), cell.at);
            } else if (group.size() > 1) {
                moves.emplace(MatchWorth(group), PlaceForBoost(group));
            }
        }
        std::vector<GridIndex> ranked;
        for (const auto& move : moves) ranked.push_back(move.second);
        return ranked;
    }

private:
    static bool IsFree(const CellView& cell) {
        return cell.inside && !cell.fill && !cell.lock &&
               (IsCube(cell.inside->ItemType()) || IsBoost(cell.inside->ItemType()));
    }

    static bool BelongTogether(ItemData a, ItemData b) {
        if (IsBoost(a.ItemType())) return IsBoost(b.ItemType());
        return IsCube(b.ItemType()) && a.ItemSubType() == b.ItemSubType();
    }

    Cells Neighbours(const Cells& group) const {
        Cells around;
        for (const CellView* cell : group) {
            for (GridIndex step : SIDE_STEPS) {
                const CellView* next = _board.Find(cell->at + step);
                if (next && !std::ranges::count(group, next) && !std::ranges::count(around, next))
                    around.push_back(next);
            }
        }
        return around;
    }

    Cells GroupOf(const CellView& start) const {
        Cells group{&start};
        for (size_t i = 0; i < group.size(); ++i) {
            for (const CellView* next : Neighbours({group[i]})) {
                if (IsFree(*next) && BelongTogether(*start.inside, *next->inside) && !std::ranges::count(group, next))
                    group.push_back(next);
            }
        }
        return group;
    }

    bool ServesGoal(ItemData item) const {
        return std::ranges::any_of(_board.goals, [item](const GoalView& goal) {
            const EItemType wanted = goal.item.ItemType();
            if (goal.left <= 0 || (wanted != item.ItemType() && wanted != Yield(item.ItemType()))) return false;
            const int color = goal.item.ItemSubType();
            return color == 0 || color == item.ItemSubType() || item.ItemType() == FoodThrower;
        });
    }

    float ObstacleWorth(ItemData item) const {
        if (Sinks(item.ItemType()) || IsBoost(item.ItemType())) return 0;
        if (ServesGoal(item)) return kGoalItem;
        return IsAnyOf(item.ItemType(), {BallGenerator, BubbleGenerator, RabitGenerator, FoodThrower}) ? 0 : kObstacle;
    }

    // For emptying a cell, which lets whatever is above it sink.
    float SinkingWorth(GridIndex at) const {
        for (int y = at.y + 1; y <= LAST_PLAY; ++y) {
            const CellView* above = _board.Find({at.x, y});
            const auto item = !above ? std::nullopt : above->fill ? above->fill : above->inside;
            if (item && Sinks(item->ItemType()) && ServesGoal(*item)) return kUnderSinker;
        }
        return 0;
    }

    float DirectHitWorth(const CellView& cell) const {
        const float overlay = cell.transparent && ServesGoal(*cell.transparent) ? kGoalItem : 0;
        const auto top = cell.lock ? cell.lock : cell.fill ? cell.fill : cell.inside;
        if (!top || Sinks(top->ItemType())) return overlay;
        const float worth = overlay + SinkingWorth(cell.at);
        if (!IsCube(top->ItemType())) return worth + ObstacleWorth(*top) * (OnlyBoostsHurt(top->ItemType()) ? 2 : 1);
        return worth + (ServesGoal(*top) ? kGoalCube : kAnyCube) + (top->ItemType() == BombBead ? kTickingBomb : 0);
    }

    float SideHitWorth(const CellView& cell, int color) const {
        const auto top = cell.lock ? cell.lock : cell.fill ? cell.fill : cell.inside;
        if (!top || IsCube(top->ItemType()) || OnlyBoostsHurt(top->ItemType())) return 0;
        if (WantsItsOwnColor(top->ItemType()) && top->ItemSubType() != 0 && top->ItemSubType() != color) return 0;
        return ObstacleWorth(*top) + (Sinks(top->ItemType()) ? 0 : SinkingWorth(cell.at));
    }

    float ClearingWorth(const Cells& cubes, int color) const {
        float worth = 0;
        for (const CellView* cell : cubes) worth += DirectHitWorth(*cell);
        for (const CellView* cell : Neighbours(cubes)) worth += SideHitWorth(*cell, color);
        return worth;
    }

    bool IsBesideBoost(const CellView* cell) const {
        return std::ranges::any_of(Neighbours({cell}), [](const CellView* next) {
            return IsFree(*next) && IsBoost(next->inside->ItemType());
        });
    }

    float MatchWorth(const Cells& group) const {
        const size_t size = group.size();
        float boost = size >= 9 ? 16 : size >= 7 ? 10 : size >= 5 ? 6 : 0;
        if (std::ranges::any_of(group, [this](const CellView* cell) { return IsBesideBoost(cell); })) boost *= 2;
        if (_board.moves <= 1) boost = 0;
        // A low move stirs more of the board.
        const float depth = static_cast<float>(LAST_PLAY - group.front()->at.y) * 0.03f;
        return ClearingWorth(group, group.front()->inside->ItemSubType()) + boost + depth;
    }

    GridIndex PlaceForBoost(const Cells& group) const {
        const auto beside = std::ranges::find_if(group, [this](const CellView* cell) { return IsBesideBoost(cell); });
        return (beside != group.end() ? *beside : group.front())->at;
    }

    // Whether a cluster of boosts tapped at the origin reaches that far. Colour cubes are dealt with apart.
    static bool Reaches(int rockets, int bombs, ItemData tapped, GridIndex offset) {
        const int across = std::abs(offset.x);
        const int along = std::abs(offset.y);
        if (bombs >= 2) return std::max(across, along) <= 3;
        if (rockets + bombs >= 2) return std::min(across, along) <= bombs;
        if (bombs == 1) return std::max(across, along) <= 1;
        return (tapped.ItemSubType() == static_cast<int>(ETypeRoket::Horizontal) ? along : across) == 0;
    }

    float BoostWorth(const Cells& cluster) const {
        const auto count = [&](EItemType type) {
            return static_cast<int>(
                std::ranges::count(cluster, type, [](const CellView* cell) { return cell->inside->ItemType(); }));
        };
        const CellView& tapped = *cluster.front();
        const bool isAlone = cluster.size() == 1;
        Cells sameColor;
        float worth = 0;
        for (const CellView& cell : _board.cells) {
            if (count(Cube) > 0 && isAlone) {
                if (IsFree(cell) && IsCube(cell.inside->ItemType()) &&
                    cell.inside->ItemSubType() == tapped.inside->ItemSubType())
                    sameColor.push_back(&cell);
            } else if (count(Cube) > 0 || Reaches(count(Rocket), count(Bomb), *tapped.inside, cell.at - tapped.at)) {
                worth += DirectHitWorth(cell);
            }
        }
        worth += ClearingWorth(sameColor, tapped.inside->ItemSubType());
        const float worthOfKeeping = isAlone && _board.moves > kMovesLeftToHurry ? (count(Cube) > 0 ? 10 : 4) : 0;
        return worth - worthOfKeeping;
    }

    const BoardView& _board;
};

}  // namespace

std::vector<GridIndex> RankMoves(const BoardView& board) { return Planner(board).Rank(); }

}  // namespace yumbo
