/*
 * Looks up a template by the slot's name when the node is built; where none is found, the node
 * stays empty.
 */
#include "menu/frame/MenuSlot.h"

#include "menu/api/MenuSlots.h"

namespace yumbo {

look::Element MenuSlot(std::string slot) {
    return look::Element(slot).Do([slot](Node& node) {
        if (const auto build = Assets::Find<Template>(MenuSlots::kBundle, slot)) (*build)(node);
    });
}

void InitializeSlot(Node& slot) {
    if (auto* content = slot.Get<IMenuSlotContent>()) content->Initialization();
}

}  // namespace yumbo
