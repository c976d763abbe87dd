/*
 * Plays a show group against four fake events and checks which of them show at each moment. Show
 * fills the manager and starts the group, each fake holds on to the continuation it receives, and
 * Finish runs that continuation to let the group go on. Showing reads the held continuations back
 * as letters, so a test can follow the order without a real effect or popup.
 */
#include <deque>

#include "events/api/IGameEventController.h"
#include "events/api/IGameEventManager.h"
#include "events/api/IGameEventStaticData.h"
#include "menu/home/EventShowGroups.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

// Takes the same place in the effects and the popups, and keeps the continuation it is given.
struct FakeEvent final : IGameEventController, IGameEventStaticData {
    // No entry is made for EventsTutorial, which gives the tests a group that is empty although
    // events exist.
    FakeEvent(int order, bool available)
        : groups{{ShowGroupType::EventsEffect, order}, {ShowGroupType::EventsPopup, order}}, available(available) {}

    int GetVersion() const override { return 1; }
    std::span<const GameEventShowGroup> GetGameEventGroups() const override { return groups; }
    const IGameEventStaticData& StaticData() const override { return *this; }
    bool IsAvailable() const override { return available; }
    void ShowEventEffect(Callback<> done) override { showing = done; }
    void ShowEventPopup(Callback<> done) override { showing = done; }
    void ShowEventTutorial(Callback<> done) override { showing = done; }

    // The fake has no object to return a reference to here, so a call ends the run at once.
    Signal<std::string>& OnTimerTick() override { std::abort(); }
    Signal<>& OnTimerDone() override { std::abort(); }
    IGameEventManager& Manager() const override { std::abort(); }
    const GameEventData& Data() const override { std::abort(); }
    GameEventType Type() const override { return {}; }
    bool EventComplete() const override { return false; }
    void SetUI(IGameEventUI&) override {}
    bool IsPreviewTime(DateTime) const override { return false; }
    bool IsActiveTime(DateTime) const override { return true; }
    bool IsEndedTime(DateTime) const override { return false; }
    bool IsExpiredTime(DateTime) const override { return false; }
    TimeSpan GetTimeUntilStart(DateTime) const override { return {}; }
    TimeSpan GetTimeUntilActive(DateTime) const override { return {}; }
    TimeSpan GetTimeUntilExpire(DateTime) const override { return {}; }
    TimeSpan CalculateRemainTime() const override { return {}; }
    void ResetProgressData() override {}

    std::vector<GameEventShowGroup> groups;
    bool available;
    Callback<> showing;
};

struct FakeEvents final : Object, IGameEventManager {
    std::vector<IGameEventController*> Events() const override {
        std::vector<IGameEventController*> list;
        for (FakeEvent& event : events) list.push_back(&event);
        return list;
    }
    void Initialize() override {}
    const IGameEventSettings* Settings() const override { return nullptr; }
    void SaveProgress(bool) override {}
    Task<> SyncProgressData() override { co_return; }
    Task<> SendSeasonPassActive() override { co_return; }
    void ClearProgressData() override {}

    // A deque keeps its elements in place as others are added at the end, so pointers handed out
    // by Events stay valid. It is mutable because the const Events returns pointers through which
    // the events can be changed.
    mutable std::deque<FakeEvent> events;
};

class EventShowGroupsTest : public WorldTest {
protected:
    // Events a and b come first and d third; c would come second, but is not available.
    void Show(ShowGroupType group) {
        for (auto [order, available] : {std::pair{1, true}, {1, true}, {2, false}, {3, true}})
            manager.events.emplace_back(order, available);
        groups.Show(manager, group, Unowned([this] { ++timesDone; }));
    }
    // The slot is emptied before the continuation runs, as running it may start the next event and
    // the finished one must no longer count as showing.
    void Finish(char event) { std::exchange(manager.events[event - 'a'].showing, {})(); }
    std::string Showing() const {
        std::string names;
        for (char name = 'a'; const FakeEvent& event : manager.events) {
            if (event.showing) names += name;
            ++name;
        }
        return names;
    }

    FakeEvents manager;
    EventShowGroups groups;
    int timesDone = 0;
};

TEST_F(EventShowGroupsTest, EffectsOfOneOrderRunTogetherAndTheNextWaitsForAllOfThem) {
    Show(ShowGroupType::EventsEffect);
    EXPECT_EQ(Showing(), "ab");
    Finish('b');
    EXPECT_EQ(Showing(), "a");
    Finish('a');
    // Order 2 holds only the unavailable c, so the group passes straight on to order 3.
    EXPECT_EQ(Showing(), "d");
    EXPECT_EQ(timesDone, 0);
    Finish('d');
    EXPECT_EQ(timesDone, 1);
}

TEST_F(EventShowGroupsTest, OnlyTheFirstPopupOfAnOrderIsShown) {
    Show(ShowGroupType::EventsPopup);
    EXPECT_EQ(Showing(), "a");
    Finish('a');
    // Event b shares order 1 with a and is passed over for good, not shown after it.
    EXPECT_EQ(Showing(), "d");
}

TEST_F(EventShowGroupsTest, AGroupWithoutEventsIsOverAtOnce) {
    Show(ShowGroupType::EventsTutorial);
    EXPECT_EQ(Showing(), "");
    // No frame is run in between: the callback comes before Show returns.
    EXPECT_EQ(timesDone, 1);
}

}  // namespace
}  // namespace yumbo
