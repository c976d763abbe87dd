#include "board/RegisterBoard.h"

#include "board/api/EItemType.h"
#include "board/boosts/RegisterBoosts.h"
#include "board/cubes/RegisterBeads.h"
#include "board/grid/BoardTemplates.h"
#include "engine/scene/Assets.h"

namespace yumbo {

void RegisterBoard() {
    Assets::Mount("leveldata", "levels");
    RegisterBoardTemplates();
    RegisterBeads();
    RegisterBoosts();
}

void DeclareBoardKinds(ItemKindList& kinds) {
    DeclareBeads(kinds);
    DeclareBoosts(kinds);
    // A cell's portal, and a goal that nothing on the board counts, are no items.
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Null, .word = "Null", .layer = None, .card = NotPlaced, .goal = kNoGoalPicture},
        {.type = EItemType::FallArrow, .word = "FallArrow", .layer = None, .card = NotPlaced, .goal = kNoGoalPicture},
        {.type = EItemType::Gift, .word = "Gift", .layer = None, .card = NotPlaced, .goal = kNoGoalPicture},
        {.type = EItemType::Portal, .word = "Portal", .layer = None, .card = NotPlaced, .goal = kNoGoalPicture},
    });
    // clang-format on
}

}  // namespace yumbo
