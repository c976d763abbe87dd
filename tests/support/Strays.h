// What is on screen, for finding things that were left behind.
#pragma once

#include <string>
#include <vector>

#include "board/api/ICellController.h"
#include "board/api/IGridManager.h"
#include "board/item/Item.h"
#include "engine/core/Local.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace yumbo {

template <class T>
std::vector<T*> AllActive() {
    std::vector<T*> found;
    for (Node* root : Local<Scene>().Roots())
        for (T* component : root->GetAllInChildren<T>(false))
            if (component->IsActiveAndEnabled()) found.push_back(component);
    return found;
}

// The kinds of the items that are on screen but in no cell.
inline std::vector<std::string> Strays() {
    std::vector<Item*> items = AllActive<Item>();
    for (GridIndex at : PLAY_CELLS) {
        const ICellController& cell = BoardServices::Grid().GetCell(at);
        for (Item* held : {cell.InsideItem(), cell.FillItem(), cell.TransparentItem(), cell.LockItem()})
            std::erase(items, held);
    }
    std::vector<std::string> kinds;
    for (const Item* item : items) kinds.emplace_back(ItemTypeName(item->Type()));
    return kinds;
}

}  // namespace yumbo
