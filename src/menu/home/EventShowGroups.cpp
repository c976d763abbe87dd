/*
 * Takes one group of events through its orders, from 1 to the highest that an event names. Each
 * order waits until everything it showed has reported back, orders with no available event are
 * passed over, and the caller's callback ends the run. All progress sits in the fields, so one
 * object serves one run at a time.
 */
#include "menu/home/EventShowGroups.h"

#include "events/api/IGameEventController.h"
#include "events/api/IGameEventManager.h"
#include "events/api/IGameEventStaticData.h"

namespace yumbo {

void EventShowGroups::Show(const IGameEventManager& events, ShowGroupType group, Callback<> doneCallBack) {
    _events = events;
    _group = group;
    _onEventShowDone = std::move(doneCallBack);
    // The order is raised before its first use, so an event of order 0 gets no turn.
    _currentOrder = _maxOrderInGroup = 0;
    for (const IGameEventController* event : events.Events())
        _maxOrderInGroup = std::max(_maxOrderInGroup, event->StaticData().GetGroupOrder(group));
    ShowNextOrder();
}

std::vector<IGameEventController*> EventShowGroups::AvailableAt(int order) const {
    std::vector<IGameEventController*> events = _events->Events();
    std::erase_if(events, [&](const IGameEventController* event) {
        return !event->IsAvailable() || event->StaticData().GetGroupOrder(_group) != order;
    });
    return events;
}

void EventShowGroups::ShowNextOrder() {
    // The field is emptied before the call, so the callback may itself start another Show and keep
    // the callback it sets.
    if (++_currentOrder > _maxOrderInGroup) return std::exchange(_onEventShowDone, {})();
    const auto events = AvailableAt(_currentOrder);
    if (events.empty()) return ShowNextOrder();

    const auto done = Bind(this, &EventShowGroups::CheckForNextOrder);
    // Set in full before anything is shown: an effect that reports back at once would otherwise
    // end the order while others have yet to start.
    _maxElementsInOrder = _group == ShowGroupType::EventsEffect ? events.size() : 1;
    if (_group == ShowGroupType::EventsPopup) return events.front()->ShowEventPopup(done);
    if (_group == ShowGroupType::EventsTutorial) return events.front()->ShowEventTutorial(done);
    for (IGameEventController* event : events) event->ShowEventEffect(done);
}

void EventShowGroups::CheckForNextOrder() {
    // A report with nothing pending would wrap the unsigned count round to a huge number.
    if (_maxElementsInOrder == 0) return;
    --_maxElementsInOrder;
    if (_maxElementsInOrder == 0) ShowNextOrder();
}

}  // namespace yumbo
