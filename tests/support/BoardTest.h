// A real board, with the real level manager, items, presentation and profile, and stand-ins for the rest
// (BoardFakes.h).
//
//     Start("goal red 2", R"(
//         g b g
//         r r b)");
//     TapAndSettle(1, 1);
//     EXPECT_EQ(GoalLeft(EItemType::Bead, EColor::Red), 0);
//
// The board is put together in SetUp, so a derived fixture's constructor can register further kinds, or a real service
// in place of a stand-in. The level's three screens are blank ones; ask IsOpen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/item/Item.h"
#include "support/BoardFakes.h"
#include "support/LoadedProfile.h"
#include "support/ScreensTest.h"

namespace yumbo {

class GridManager;

class BoardTest : public ScreensTest {
protected:
    static constexpr int kLevel = 10;

    explicit BoardTest(int playerLevel = kLevel);
    void SetUp() override;

    // Starts a level (docs/levels.md) whose rows have their bottom-left cell at (1, 1), and runs until it takes input.
    // Unless `statements` has its own, it gets 20 moves, a goal that is out of reach, and a group `?` of purple cubes,
    // which sets the refill apart from the cubes that were drawn. Mind that a board without a move is shuffled, or
    // lost.
    void Start(std::string_view statements, std::string_view rows);
    void Start(std::string_view rows) { Start("", rows); }
    // A whole level, as it stands.
    void StartLevel(const LevelData& level);

    // Ignored while input is locked, as a real tap is. No frame runs.
    void Tap(int x, int y);
    // Runs until the board has been at rest for a moment and takes input, or the level has ended. Fails if it never
    // does.
    void Settle();
    void TapAndSettle(int x, int y);
    // Takes the top item out of each cell, as a power-up does, and lets the board fall and refill. It costs no move and
    // needs no group, for the tests of what happens after.
    static void TakeOut(std::initializer_list<GridIndex> cells);
    // Taps the cell and settles, over and over, until `left` moves remain. Fails at the first tap that spends no move.
    void SpendMovesUntil(int left, int x, int y);

    static GridManager& Board();
    static IGridManager& Grid();
    static ILevelManager& Level();
    static ICellController& Cell(int x, int y) { return Grid().GetCell(x, y); }
    // The fill item, or else the inside item; null if there is none, or it is no T.
    template <class T = Item>
    static T* At(int x, int y) {
        const ICellController& cell = Cell(x, y);
        return dynamic_cast<T*>(cell.IsLock() ? cell.FillItem() : cell.InsideItem());
    }
    // `None` for an empty cell.
    static EItemType TypeAt(int x, int y);
    // The cells that hold this kind, in any layer.
    static int CountOf(EItemType type);
    // The usable part of the board, top row first, as in "r g _ / H Ball b~": level symbols, or else the kind's name.
    static std::string Picture();

    static int Score();
    static int Moves() { return Level().RemainMove(); }
    static int GoalLeft(EItemType type, int subType = 0) { return Level().RemainObjectiveAchive(type, subType); }
    static int GoalLeft(EItemType type, EColor color) { return GoalLeft(type, static_cast<int>(color)); }
    static bool IsOpen(std::string_view screen);

    // Writes the frame as a PNG.
    static void Shot(const std::filesystem::path& path);

    LoadedProfile profile;
    BoardHud& hud;
    BoardAudio& audio;

private:
    template <class Interface, class Implementation>
    void ProvideUnlessPresent() {
        if (!CServiceLocator::Resolve<Interface>()) Provide<Interface, Implementation>();
    }

    std::vector<std::unique_ptr<Object>> _managers;
};

}  // namespace yumbo
