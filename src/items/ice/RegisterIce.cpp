#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/ice/Ice.h"

namespace yumbo {

void RegisterIce() {
    RegisterItemPool<Ice>("Ice", kItemPoolSize, "items/ice");
    RegisterBreakEffect(Ice::PARTICLE_ICE_NAME, {.pieces = {"items/ice_shard"}, .count = 10});
    RegisterItemKind<Ice>(EItemType::Ice, "Ice", [](Ice& ice, const ItemOrder&) { ice.ResetData(); });
}

}  // namespace yumbo
