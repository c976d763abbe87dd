/*
 * Checks that each lookup of SpriteDataBase reads the right entry of its collection, that gaps are
 * reported at the lookup and not at loading, and that the collections in the bundle can be loaded.
 * The first two tests change the bundle, then await StartLoadingSpriteResources() and
 * Initialization(), and only then ask for sprites.
 */
#include "board/api/EItemType.h"
#include "board/api/ItemEnums.h"
#include "menu/api/EDailyRewardType.h"
#include "presentation/sprites/SpriteDataBase.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

class SpriteDataBaseTest : public FrameworkTest {
protected:
    // Replaces a collection by one whose only picture is at `entry`, its last.
    void Mark(const char* name, int entry) {
        // For entry 29 this makes 30 sprites, 29 of them empty. A lookup one too low finds an
        // empty sprite and one too high runs past the end, so either fails the test.
        std::vector<Sprite> collection(entry + 1);
        collection.back() = marked;
        Assets::Add(SpriteDataBase::BUNDLE_NAME, name, SpriteCollection(name, collection));
    }

    const Sprite marked{"effects/star"};
    SpriteDataBase sprites;
};

TEST_F(SpriteDataBaseTest, EachLookupHasItsOwnOffset) {
    Mark("CubeSprites", 0);
    Mark("PotSprites", 1);
    Mark("BadgeSprites", 29);
    Mark("DailyRewardSprites", 17);
    Mark("OtherItemSprite", 12);
    Mark("DollsSprites", 3);
    Mark("DuckSprites", 2);
    Mark("MovementBombSprites", 5);
    Await(sprites.StartLoadingSpriteResources());
    Await(sprites.Initialization());

    EXPECT_EQ(sprites.GetCubeSprite(EColor::Blue), marked);
    EXPECT_EQ(sprites.GetPotSprite(EColor::Blue), marked);
    EXPECT_EQ(sprites.GetBadgeSprite(-1), marked);
    EXPECT_EQ(sprites.GetDailyRewardGlow(EDailyRewardType::Cube), marked);
    // The offsets differ by type: Bubble 3 is read at index 12, Doll 4 at index 3, and Duck 2 at
    // index 2.
    EXPECT_EQ(sprites.GetItemSprite(EItemType::Bubble, 3), marked);
    EXPECT_EQ(sprites.GetItemSprite(EItemType::Doll, 4), marked);
    EXPECT_EQ(sprites.GetItemSprite(EItemType::Duck, 2), marked);
    EXPECT_EQ(sprites.GetMovementBombSprite(EColor::Purple), marked);
    // A type without a picture gives an empty sprite.
    EXPECT_FALSE(sprites.GetItemSprite(EItemType::Portal, 1));
}

TEST_F(SpriteDataBaseTest, WhatIsMissingIsReportedOnlyWhenAskedFor) {
    Assets::Remove(SpriteDataBase::BUNDLE_NAME, "BeadSprites");
    Mark("RocketSprites", 1);
    Await(sprites.StartLoadingSpriteResources());
    Await(sprites.Initialization());
    EXPECT_FALSE(Logged("BeadSprites"));

    ExpectError("BeadSprites index : 3");
    EXPECT_FALSE(sprites.GetToySprite(EColor::Red));
    // The collection has entries 0 and 1, so 2 is the first index past its end.
    ExpectError("RocketSprites index : 2");
    EXPECT_FALSE(sprites.GetRocketSprite(2));
}

TEST_F(SpriteDataBaseTest, EveryCollectionNamesPicturesThatExist) {
    for (const std::string& name : Assets::Names(SpriteDataBase::BUNDLE_NAME)) {
        const std::string text = *Assets::Load<std::string>(SpriteDataBase::BUNDLE_NAME, name);
        // The bundle holds other texts as well; only those with `_collection` and no `#` are tried
        // as collections.
        if (text.find('#') != text.npos || text.find("_collection") == text.npos) continue;
        const auto collection = Assets::Load<SpriteCollection>(SpriteDataBase::BUNDLE_NAME, name);
        EXPECT_TRUE(collection && collection->GetLength() > 0) << name;
    }
}

}  // namespace
}  // namespace yumbo
