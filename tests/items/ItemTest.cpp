#include "ItemTest.h"

#include "board/api/EItemType.h"
#include "board/item/IceField.h"
#include "engine/core/Local.h"
#include "engine/gfx/Renderer.h"

namespace yumbo {

void ItemTest::Put(GridIndex at, ItemData item) {
    ICellController& cell = Grid().GetCell(at);
    if (Item* old = cell.InsideItem()) old->DisableSceneObject();
    Grid().GenerateItem(item, cell);
}

void ItemTest::Deal(Strike strike, GridIndex target, EColor color) {
    const GridIndex side{target.x > 2 ? -1 : 1, 0};
    const GridIndex near = target + side;
    const GridIndex far = near + side;
    switch (strike) {
        case Strike::Rocket: Put(near, {EItemType::Rocket, static_cast<int>(ETypeRoket::Horizontal)}); break;
        case Strike::Bomb: Put(near, EItemType::Bomb); break;
        case Strike::Cube:
            // It hits the sides only if it clears two cubes or more.
            Put(far + GridIndex{0, 1}, {EItemType::Bead, color});
            [[fallthrough]];
        case Strike::Match:
            Put(near, {EItemType::Bead, color});
            Put(far, {strike == Strike::Cube ? EItemType::Cube : EItemType::Bead, color});
            return Tap(far.x, far.y);
        case Strike::Hammer: {
            // What the power-up does when its blow lands.
            ICellController& cell = Grid().GetCell(target);
            if (!cell.LastItem() || !cell.LastItem()->CanExecuteByHammer()) return;
            hud.SetLockInput();
            Local<IceField>().IgnoreIceGeneration();
            cell.CollectLastItem(true, nullptr);
            return Grid().SetRefreshFlag(true);
        }
    }
    Tap(near.x, near.y);
}

void ItemTest::Hit(Strike strike, GridIndex target, EColor color) {
    Deal(strike, target, color);
    Settle();
}

void ItemTest::MoveAt(GridIndex at) {
    Put(at, {EItemType::Bead, EColor::Orange});
    Put(at + GridIndex{1, 0}, {EItemType::Bead, EColor::Orange});
    TapAndSettle(at.x, at.y);
}

int ItemTest::VisibleRenderers() { return static_cast<int>(AllActive<Renderer>().size()); }

}  // namespace yumbo
