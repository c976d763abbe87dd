// What each kind declares beside its class, against what the rest of the game then needs of it.
#include "ItemTest.h"
#include "board/RegisterBoard.h"
#include "board/api/EItemType.h"
#include "board/factory/ItemFactory.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/tutorial/TutorialData.h"
#include "gameflow/tutorial/TutorialManager.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/sprites/SpriteDataBase.h"

namespace yumbo {
namespace {

// The set is empty when the tutorials fail to load, which the test checks first; otherwise the
// missing cards would be blamed on the kinds.
std::set<EItemType> KindsWithCards() {
    std::set<EItemType> kinds;
    const auto tutorials = Assets::Load<TutorialConfigData>(IConfigurationManager::BundleName,
                                                            TutorialManager::TUTORIAL_CONFIG_BUNDLE_NAME);
    if (tutorials) {
        for (const TutorialOrder& entry : tutorials->_tutorialOrder)
            if (entry.card) kinds.insert(entry.card->ItemType());
    }
    return kinds;
}

// Cubes and boosts, which the board's own tests strike.
bool IsTheBoardsOwn(EItemType type) {
    // The board's declarations go into a list of their own, which tells its kinds from those that
    // items declare.
    ItemKindList kinds;
    DeclareBoardKinds(kinds);
    return std::ranges::count(kinds, type, &ItemKind::type) > 0;
}

// The smallest sub-type that has a picture, for a kind whose pictures go by sub-type.
int FirstSubType(const GoalPicture& goal) { return goal.choose ? 0 : std::max(0, -goal.entry); }

// Everything that a kind lacks, in words that say where to add it.
std::vector<std::string> Lacks(EItemType type, const std::set<EItemType>& cards) {
    const ItemKind* kind = FindItemKind(type);
    // Returns at once, since all further checks read the declaration.
    if (!kind) return {"a declaration beside its class"};
    std::vector<std::string> lacks;
    // The word must lead back to the same type, so two kinds that share a word are caught as well.
    if (kind->word.empty() || ItemTypeFromName(kind->word) != type) lacks.push_back("a level word of its own");

    const GoalPicture& goal = kind->goal;
    // A picture that is declared with an empty collection passes: that is a kind which states it
    // has none.
    if (!goal.isDeclared) {
        lacks.push_back("a goal picture, or kNoGoalPicture");
    } else if (!goal.collection.empty()) {
        // The collection is checked before the sprite, so that a missing bundle is not reported as
        // a missing entry. For pictures by sub-type the first usable one is asked for: an entry of
        // -2 means sub-type 2.
        if (!Assets::Has(SpriteDataBase::BUNDLE_NAME, goal.collection)) {
            lacks.push_back(fmt::format("its sprites, the collection {}", goal.collection));
        } else if (!Service<ISpriteDataBase>().GetItemSprite(type, FirstSubType(goal))) {
            lacks.push_back(
                fmt::format("its goal picture, entry {} of {}", goal.EntryFor(FirstSubType(goal)), goal.collection));
        }
    }

    const bool isPlaced = kind->layer != EItemLayer::None;
    // Layer and maker must come together. A layer without a maker cannot be built, and a maker
    // without a layer has no place on the board.
    if (isPlaced != IsItemKindRegistered(type))
        lacks.push_back(isPlaced ? "a pool and a maker, for its layer" : "a layer, for its maker");

    if (kind->card == ECard::Undeclared) lacks.push_back("a card, or ECard::WithoutCard or ECard::NotPlaced");
    // Cards are compared both ways: a kind said to be introduced needs a tutorial card, and a kind
    // with such a card has to say so.
    if (kind->card == ECard::Introduced && !cards.contains(type)) lacks.push_back("a card in the tutorials");
    if (kind->card != ECard::Introduced && cards.contains(type)) lacks.push_back("ECard::Introduced, for its card");

    // Kinds that are never placed need no row, and the board's own are struck in other tests.
    if (isPlaced && !IsTheBoardsOwn(type) && std::ranges::count(kKinds, type, TypeOf) == 0)
        lacks.push_back("a row in tests/support/ItemKinds.h");
    return lacks;
}

TEST_F(ItemTest, EveryKindDeclaresWhatTheGameNeedsOfIt) {
    const std::set<EItemType> cards = KindsWithCards();
    EXPECT_FALSE(cards.empty()) << "The tutorials cannot be read";
    const int declared = static_cast<int>(ItemKinds().size());
    // Runs over all numbers that the type filter can hold, not just the declared ones, to find a
    // maker registered for a number that has no declaration.
    for (int number = 0; number <= static_cast<int>(ItemData::ITEM_TYPE_FILTER); ++number) {
        const auto type = static_cast<EItemType>(number);
        // Beyond the declared range a number matters only if something is registered for it.
        if (number >= declared && !IsItemKindRegistered(type)) continue;
        EXPECT_THAT(Lacks(type, cards), testing::IsEmpty())
            << "kind " << number << ", " << (FindItemKind(type) ? ItemTypeName(type) : "undeclared") << ", lacks these";
    }
    // The last kind's number must be one less than the count: ten kinds end at number 9. A skipped
    // number would push the last one higher.
    EXPECT_EQ(static_cast<int>(ItemKinds().back().type), declared - 1) << "The numbers have a gap";
}

TEST_F(ItemTest, TheLookupsFollowTheDeclarations) {
    using enum EItemType;
    // Names and words are looked up in both directions, and a name that is no level word gives no
    // type instead of a default.
    EXPECT_EQ(ItemTypeName(Pig), "Pig");
    EXPECT_EQ(ItemTypeFromName("ColorPepsiBox"), ColorPepsiBox);
    EXPECT_EQ(ItemTypeFromName("Chicken"), std::nullopt) << "Pools are not words";
    EXPECT_EQ(LayerOf(Prison), EItemLayer::Lock);
    EXPECT_EQ(LayerOf(Portal), EItemLayer::None);
    EXPECT_TRUE(IsFourCellItem(Dragon));
    EXPECT_FALSE(IsFourCellItem(ColorPepsiBox));
    // A number that no kind has reads as Null, as a garbled level's does.
    EXPECT_EQ(ItemTypeName(static_cast<EItemType>(400)), "Null");
    // The name falls back to Null but the lookup gives a null pointer, so callers of FindItemKind
    // have to test it before use.
    EXPECT_EQ(FindItemKind(static_cast<EItemType>(400)), nullptr);
}

}  // namespace
}  // namespace yumbo
