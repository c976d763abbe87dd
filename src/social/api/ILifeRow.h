// A row of the lives page: one stored life and where it came from. Its button disables itself and raises the input
// event OnLiveItemClick with the row's index.
#pragma once

#include <cstdint>
#include <string>

#include "player/api/ExtraLiveData.h"

namespace yumbo {

class Node;

class ILifeRow {
public:
    virtual ~ILifeRow() = default;

    // A `senderId` of 0 or less means a chest or the daily reward.
    virtual void LiveItem(int index, int64_t senderId, const std::string& senderName, ExtraHeartType heartType) = 0;
    virtual ExtraHeartType HeartType() const = 0;
    virtual void SetIndex(int newIndex) = 0;
    // Enables the button again.
    virtual void SetInteractable() = 0;
};

// Builds a row, switched on, as the last child of `parent`. The node carries an ILifeRow.
Node& MakeLifeRow(Node& parent);

}  // namespace yumbo
