#include <gtest/gtest.h>

#include "gameflow/tutorial/MessagePlacement.h"

namespace yumbo {
namespace {

constexpr Rect kRoom{{-2.7f, -4.8f}, {2.7f, 4.8f}};
constexpr Vec2 kMessage{4.6f, 1.5f};
constexpr Rect kHeader{{-2.7f, 3.8f}, {2.7f, 4.8f}};
constexpr Rect kBoard{{-2.4f, -2}, {2.4f, 2}};

Rect Covers(const MessagePlace& place) { return Rect::Around(place.centre, kMessage * place.scale); }

TEST(MessagePlacementTest, AFreeWantedPlaceIsKept) {
    const MessagePlace place = PlaceMessage(kMessage, {0, -3}, kRoom, std::array{kHeader, kBoard});
    EXPECT_EQ(place.centre, Vec2(0, -3));
    EXPECT_EQ(place.scale, 1);
}

TEST(MessagePlacementTest, ItMakesWayByTheShortestMoveAndStaysInTheRoom) {
    // Wanted on the header: the nearest free place is just below it, not below the board.
    const MessagePlace place = PlaceMessage(kMessage, {0, 4.2f}, kRoom, std::array{kHeader, kBoard});
    EXPECT_EQ(place.scale, 1);
    EXPECT_FALSE(Covers(place).Overlaps(kHeader));
    EXPECT_FALSE(Covers(place).Overlaps(kBoard));
    EXPECT_GT(place.centre.y, kBoard.max.y);
    EXPECT_LT(Covers(place).max.y, kRoom.max.y + 1e-4f);
}

TEST(MessagePlacementTest, ItShrinksIntoAGapTooLowForItAndCoversLeastWhereNothingIsFree) {
    const Rect low{{-2.4f, -3.6f}, {2.4f, 2.6f}};
    const MessagePlace shrunk = PlaceMessage(kMessage, {0, 0}, kRoom, std::array{kHeader, low});
    EXPECT_LT(shrunk.scale, 1);
    EXPECT_FALSE(Covers(shrunk).Overlaps(kHeader));
    EXPECT_FALSE(Covers(shrunk).Overlaps(low));

    const MessagePlace covering = PlaceMessage(kMessage, {0, 0}, kRoom, std::array{kRoom});
    EXPECT_LT(covering.scale, 1);
    EXPECT_TRUE(Covers(covering).Overlaps(kRoom));
}

TEST(MessagePlacementTest, OnAWideScreenItShrinksIntoTheStripLeftBetweenTheHeaderAndTheBoard) {
    // A screen of 3:4, with a board that leaves a low strip above it and less below.
    constexpr Rect kWideRoom{{-3.6f, -4.8f}, {3.6f, 4.8f}};
    constexpr Rect kWideHeader{{-3.6f, 3.6f}, {3.6f, 4.8f}};
    constexpr Rect kFooter{{-3.6f, -4.8f}, {3.6f, -3.6f}};
    for (const Rect& board : {Rect{{-2.7f, -3.1f}, {2.7f, 2.85f}}, Rect{{-1.5f, -3.1f}, {1.5f, 2.85f}}}) {
        const auto keepClear = std::array{kWideHeader, kFooter, board};
        const MessagePlace place = PlaceMessage(kMessage, {0, 0}, kWideRoom, keepClear);
        for (const Rect& rect : keepClear) EXPECT_FALSE(Covers(place).Overlaps(rect)) << board.Width();
        EXPECT_GT(place.scale, 0.4f) << board.Width();
    }
}

TEST(MessagePlacementTest, WhereNothingIsFreeItCoversWhatItMayRatherThanWhatItMustKeepClear) {
    constexpr Rect kTallBoard{{-2.7f, -4.5f}, {2.7f, 3.5f}};
    const MessagePlace place = PlaceMessage(kMessage, {0, 0}, kRoom, std::array{kTallBoard}, std::array{kHeader});
    EXPECT_FALSE(Covers(place).Overlaps(kTallBoard));
    EXPECT_TRUE(Covers(place).Overlaps(kHeader));
    EXPECT_TRUE(Covers(place).Intersection(kHeader).Height() < kHeader.Height());
}

TEST(MessagePlacementTest, AtItsFloorItCoversTheLeastOfWhatTheStageDoesNotNeedRatherThanShrinkFurther) {
    // The stage needs a group in the middle of a board that leaves no gap high enough for the whole message.
    constexpr Rect kGroup{{-0.9f, -0.9f}, {0.9f, 0.9f}};
    constexpr Rect kFooter{{-2.7f, -4.8f}, {2.7f, -3.8f}};
    const Rect board{{-2.4f, -3.6f}, {2.4f, 2.6f}};
    const auto spare = std::array{kHeader, kFooter, board};
    const MessagePlace place = PlaceMessage(kMessage, {0, 0}, kRoom, std::array{kGroup}, spare, 1);
    EXPECT_EQ(place.scale, 1);
    EXPECT_FALSE(Covers(place).Overlaps(kGroup));
    // The gap above the board leaves 0.3 of the message's height over the header and the board, the one below 1.3.
    float covered = 0;
    for (const Rect& rect : spare) {
        if (Covers(place).Overlaps(rect)) covered += Covers(place).Intersection(rect).Height();
    }
    EXPECT_NEAR(covered, kMessage.y - (kHeader.min.y - board.max.y), 0.1f);
    EXPECT_GT(place.centre.y, board.max.y);

    // With a lower floor it shrinks into the gap instead, as far as it must.
    const MessagePlace shrunk = PlaceMessage(kMessage, {0, 0}, kRoom, std::array{kGroup}, spare, 0.5f);
    EXPECT_LT(shrunk.scale, 1);
    EXPECT_GE(shrunk.scale, 0.5f);
    for (const Rect& rect : spare) EXPECT_FALSE(Covers(shrunk).Overlaps(rect));
}

TEST(MessagePlacementTest, WhereItMustCoverWhatTheStageNeedsItCoversTheLeast) {
    const Rect needed{{-2.7f, -4.8f}, {2.7f, 4.0f}};
    const MessagePlace place = PlaceMessage(kMessage, {0, 0}, kRoom, std::array{needed}, {}, 1);
    EXPECT_EQ(place.scale, 1);
    EXPECT_NEAR(Covers(place).Intersection(needed).Height(), kMessage.y - 0.8f, 0.05f);
}

// The whole message, then one with a smaller mascot and as tall, then one without the mascot and a line lower.
constexpr std::array kForms{MessageForm{kMessage, 1}, MessageForm{{3.8f, 1.5f}, 1}, MessageForm{{4.6f, 1.1f}, 1}};

TEST(MessagePlacementTest, ItTakesTheFirstFormThatFitsBeforeItsTextBecomesSmaller) {
    // A gap of 1.3 between the header and the board fits only the message without its mascot.
    const Rect board{{-2.7f, -4.8f}, {2.7f, 2.46f}};
    auto forms = kForms;
    for (MessageForm& form : forms) form.smallest = kSmallestMessageScale;
    const MessagePlace place = PlaceMessage(forms, {0, 0}, kRoom, std::array{kHeader, board});
    EXPECT_EQ(place.form, 2);
    EXPECT_EQ(place.scale, 1);
    EXPECT_FALSE(Rect::Around(place.centre, kForms[2].size).Overlaps(board));

    // Where every form fits, the first is kept; beside a column that leaves too little width for it, the second.
    EXPECT_EQ(PlaceMessage(forms, {0, 0}, kRoom, std::array{kHeader}).form, 0);
    const Rect aside{{-2.7f, -4.8f}, {-1.5f, 4.8f}};
    const MessagePlace beside = PlaceMessage(forms, {0, 0}, kRoom, std::array{aside});
    EXPECT_EQ(beside.form, 1);
    EXPECT_EQ(beside.scale, 1);
}

TEST(MessagePlacementTest, WhereNoFormFitsItTakesTheOneThatCoversClearlyLeastOfWhatNoStageNeeds) {
    // Cells that the stage does not need fill the board; the gap above it is 1.0 high.
    const Rect board{{-2.7f, -4.8f}, {2.7f, 2.76f}};
    const MessagePlace place = PlaceMessage(kForms, {0, 0}, kRoom, std::array{kHeader}, std::array{board});
    EXPECT_EQ(place.form, 2);
    EXPECT_EQ(place.scale, 1);
    EXPECT_FALSE(Rect::Around(place.centre, kForms[2].size).Overlaps(kHeader));

    // A sliver less is no reason to give up the mascot.
    constexpr std::array kAlike{kForms[0], MessageForm{{4.6f, 1.49f}, 1}};
    EXPECT_EQ(PlaceMessage(kAlike, {0, 0}, kRoom, std::array{kHeader}, std::array{board}).form, 0);
}

TEST(MessagePlacementTest, OnCellsItHidesTheFewestItemsOfTheGoalThatMattersMostFirst) {
    // Rows of a goal's items fill the room a step apart, so that the message hides one row wherever it lies, but near
    // the top, where it would hide two items of another goal instead.
    std::vector<Rect> rows;
    for (float y = -4.f; y <= 3.f; y += 1) {
        for (float x = -2.f; x <= 2.f; x += 1) rows.push_back(Rect::Around({x, y}, {0.5f, 0.5f}));
    }
    const std::vector<Rect> two{Rect::Around({-1, 4}, {0.5f, 0.5f}), Rect::Around({1, 4}, {0.5f, 0.5f})};
    const auto hidden = [](const Rect& message, const std::vector<Rect>& items) {
        return std::ranges::count_if(items, [&](const Rect& item) {
            const Rect covered = message.Intersection(item);
            return !covered.IsEmpty() && std::min(covered.Width(), covered.Height()) > 1e-3f;
        });
    };
    struct Case {
        std::vector<std::vector<Rect>> goals;
        long hiddenOfTwo;
        long hiddenOfRows;
    };
    for (const auto& [goals, hiddenOfTwo, hiddenOfRows] : {Case{{two, rows}, 0, 5}, Case{{rows, two}, 2, 0}}) {
        const MessageSight sight{.ratherCover = {kRoom}, .goalItems = goals};
        const MessagePlace place = PlaceMessage(std::array{MessageForm{kMessage, 1}}, {0, 4}, kRoom, sight);
        EXPECT_EQ(hidden(Covers(place), two), hiddenOfTwo) << goals.front().size();
        EXPECT_EQ(hidden(Covers(place), rows), hiddenOfRows) << goals.front().size();
    }
}

TEST(MessagePlacementTest, TheMascotGivesWayBeforeTheTextFitsItsLinesSmaller) {
    // Beside the whole mascot the text would give up 15% of its size to keep its lines.
    for (const auto& [wholeText, smallText, form] : {std::tuple{0.85f, 1.f, 1}, {1.f, 1.f, 0}, {1.f, 0.85f, 0}}) {
        const std::array forms{MessageForm{kMessage, 1, wholeText}, MessageForm{{3.8f, 1.5f}, 1, smallText}};
        EXPECT_EQ(PlaceMessage(forms, {0, 0}, kRoom, MessageSight{}).form, form) << wholeText << " " << smallText;
    }
}

TEST(MessagePlacementTest, AMessageWiderThanItsRoomShrinksIntoIt) {
    constexpr Rect kNarrow{{-2, -2}, {2, 2}};
    const MessagePlace place = PlaceMessage(std::array{MessageForm{kMessage, 0.5f}}, {0, 0}, kNarrow, MessageSight{});
    EXPECT_LE(kMessage.x * place.scale, kNarrow.Width());
    EXPECT_GT(place.scale, 0.8f);
}

}  // namespace
}  // namespace yumbo
