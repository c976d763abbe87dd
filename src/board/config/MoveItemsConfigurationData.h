// The curves of items that fly to the goal panel themselves.
#pragma once

#include <algorithm>
#include <vector>

#include "board/api/ItemKind.h"
#include "engine/anim/Curve.h"
#include "engine/core/Record.h"

namespace yumbo {

// The two speed curves must stay positive, or a flight never ends.
struct ItemAnimationConfig {
    EItemType _itemType{};  // None
    Curve _speedCurve;      // Legs a second, while rising.
    Curve _speed2Curve;     // The same, on the way to the goal.
    Curve _rotationCurve;   // Over the second leg.
    Curve _scaleCurve;      // Over both legs.
};
RECORD(ItemAnimationConfig, _itemType, _speedCurve, _speed2Curve, _rotationCurve, _scaleCurve)

struct MoveItemsConfigurationData {
    static constexpr const char* kAssetName = "MoveItemsConfigurationData";

    std::vector<ItemAnimationConfig> _itemAnimationConfigs;

    // The first entry serves the kinds that have none of their own.
    const ItemAnimationConfig& GetItemCurve(EItemType itemType) const {
        const auto found = std::ranges::find(_itemAnimationConfigs, itemType, &ItemAnimationConfig::_itemType);
        return found != _itemAnimationConfigs.end() ? *found : _itemAnimationConfigs.at(0);
    }
};
RECORD(MoveItemsConfigurationData, _itemAnimationConfigs)

}  // namespace yumbo
