#include "board/RegisterBoard.h"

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

}  // namespace yumbo
