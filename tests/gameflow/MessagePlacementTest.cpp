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

}  // namespace
}  // namespace yumbo
