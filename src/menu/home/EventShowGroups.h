// Gives the available live events their turns after a win: first their effects, later their popups, then their
// tutorials. Within a group they go by order; effects of one order run together, but of popups and tutorials only the
// first event of each order is shown.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "events/api/GameEventType.h"

namespace yumbo {

class IGameEventController;
class IGameEventManager;

class EventShowGroups final : public Object {
public:
    void Show(const IGameEventManager& events, ShowGroupType group, Callback<> doneCallBack);

private:
    void ShowNextOrder();
    void CheckForNextOrder();
    std::vector<IGameEventController*> AvailableAt(int order) const;

    Ref<const IGameEventManager> _events;
    ShowGroupType _group = ShowGroupType::None;
    int _maxOrderInGroup = 0;
    int _currentOrder = 0;
    size_t _maxElementsInOrder = 0;  // those of the current order that have yet to report back
    Callback<> _onEventShowDone;
};

}  // namespace yumbo
