/*
 * Checks how listeners are added, called and removed, both through the shared event system and on
 * a bare messenger. Listeners leave their trace in a counter or a string of letters, so one
 * comparison shows who ran, how often and in what order. The messenger ties an id to the signature
 * of its current listeners, which is why several tests depend on what was added before.
 */
#include "framework/events/FEventSystem.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

using enum ETypeEvent;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Ear : Object {
    void Hear() { ++calls; }
    void HearOne(int) { ++calls; }
    void HearTwo(int first, int second) { calls += first + second; }
    int calls = 0;
};

class EventBusTest : public FrameworkTest {
protected:
    // Copies the letter into the callback, which therefore stays valid after this call. The
    // fixture is its owner.
    Callback<> Note(char letter) {
        return Bind(this, [=, this] { heard += letter; });
    }

    Ear ear;
    std::string heard;
    CMessenger<ETypeEvent> messenger;
};

TEST_F(EventBusTest, ValuesReachListenersAndAnyTextTravelsAsAString) {
    Events().ListenToEvent(OnCurrencyChange,
                           Bind(this, [&](const std::string& item, int amount, std::string place, std::string reason) {
                               heard = fmt::format("{} {} {} {}", item, amount, place, reason);
                           }));
    Events().BroadcastEvent(OnCurrencyChange, "Coin", -5, std::string_view("Shop"), std::string("Buy"));
    // Nobody listens to this id, and broadcasting to it must pass quietly.
    Events().BroadcastEvent(OnMoveCountUpdate, 3);
    EXPECT_EQ(heard, "Coin -5 Shop Buy");
}

// Callbacks compare by owner and method, not by identity. Removing with another owner changes
// nothing, so both entries run and give 2. Removing an equal one takes out a single entry, so the
// next broadcast adds 1 and gives 3.
TEST_F(EventBusTest, ACallbackMadeAnewRemovesOneOfItsEquals) {
    Ear other;
    for (int i = 0; i < 2; ++i) Events().ListenToEvent(OnWin, Bind(ear, &Ear::Hear));
    Events().RemoveEventListener(OnWin, Bind(other, &Ear::Hear));
    Events().BroadcastEvent(OnWin);
    EXPECT_EQ(ear.calls, 2);

    Events().RemoveEventListener(OnWin, Bind(ear, &Ear::Hear));
    Events().BroadcastEvent(OnWin);
    EXPECT_EQ(ear.calls, 3);
}

TEST_F(EventBusTest, ChangesMadeDuringABroadcastCountFromTheNextOne) {
    const Callback<> doomed = Note('b');
    // Declared before it is assigned because the lambda captures it by reference to remove itself.
    Callback<> changer;
    changer = Bind(this, [&] {
        heard += 'a';
        Events().RemoveEventListener(OnWin, changer);
        Events().RemoveEventListener(OnWin, doomed);
        Events().ListenToEvent(OnWin, Note('c'));
    });
    Events().ListenToEvent(OnWin, changer);
    Events().ListenToEvent(OnWin, doomed);

    // The first broadcast gives "ab": the second listener still runs although it was just removed,
    // and the new one waits. The second broadcast reaches only the new listener and adds "c".
    Events().BroadcastEvent(OnWin);
    Events().BroadcastEvent(OnWin);
    EXPECT_EQ(heard, "abc");
}

TEST_F(EventBusTest, AListenerThatThrowsEndsTheBroadcast) {
    Events().ListenToEvent(OnWin, Bind(this, [] { throw std::runtime_error("broken"); }));
    Events().ListenToEvent(OnWin, Note('b'));
    EXPECT_THROW(Events().BroadcastEvent(OnWin), std::runtime_error);
    EXPECT_EQ(heard, "");
}

TEST_F(EventBusTest, ListenersOfDestroyedOwnersAreSkipped) {
    auto owner = std::make_unique<Ear>();
    // Destroys the next listener's owner in the middle of the broadcast, so the check for a living
    // owner has to happen right before each call and not once at the start.
    Events().ListenToEvent(OnWin, Bind(this, [&] { owner.reset(); }));
    Events().ListenToEvent(OnWin, Bind(owner.get(), [&] { heard += 'x'; }));
    Events().ListenToEvent(OnWin, Note('c'));
    Events().BroadcastEvent(OnWin);
    EXPECT_EQ(heard, "c");
}

// The first listener fixes the signature as two ints. Adding, removing or broadcasting with
// another one throws, and the last broadcast shows that the first listener survived: 1 + 2 = 3.
TEST_F(EventBusTest, AnotherSignatureThrowsAndChangesNothing) {
    messenger.AddListener(OnObjectiveUpdate, Bind(ear, &Ear::HearTwo));

    EXPECT_THAT([&] { messenger.AddListener(OnObjectiveUpdate, Bind(ear, &Ear::HearOne)); },
                ThrowsMessage<ListenerException>(HasSubstr("event type OnObjectiveUpdate. Current listeners have type "
                                                           "Callback`2 and listener being added has type Callback`1")));
    EXPECT_THAT([&] { messenger.RemoveListener(OnObjectiveUpdate, Bind(ear, &Ear::Hear)); },
                ThrowsMessage<ListenerException>(testing::EndsWith("listener being removed has type Callback")));
    // Argument types must match exactly. The unsigned 2 is not converted to int.
    EXPECT_THROW(messenger.Broadcast(OnObjectiveUpdate, 1, 2u), BroadcastException);

    messenger.Broadcast(OnObjectiveUpdate, 1, 2);
    EXPECT_EQ(ear.calls, 3);
}

TEST_F(EventBusTest, AnIdIsForgottenWithItsLastListener) {
    messenger.AddListener(OnWin, Bind(ear, &Ear::Hear));
    messenger.RemoveListener(OnWin, Bind(ear, &Ear::Hear));
    EXPECT_THAT([&] { messenger.RemoveListener(OnWin, Bind(ear, &Ear::Hear)); },
                ThrowsMessage<ListenerException>(HasSubstr("\"OnWin\" but Messenger doesn't know about")));
    // With its last listener gone the id has no signature any more, so one taking an int is
    // accepted.
    EXPECT_NO_THROW(messenger.AddListener(OnWin, Bind(ear, &Ear::HearOne)));
}

TEST_F(EventBusTest, AnEmptyCallbackLeavesAnEntryThatCannotBeUsed) {
    // The entry now exists but holds nothing to call, so the id counts as known while both
    // broadcasting and removing throw.
    messenger.AddListener(OnWin, Callback<>());
    EXPECT_THROW(messenger.Broadcast(OnWin), BroadcastException);
    EXPECT_THAT([&] { messenger.RemoveListener(OnWin, Note('a')); },
                ThrowsMessage<ListenerException>(HasSubstr("current listener is null")));
}

TEST_F(EventBusTest, CleanupSparesPermanentIds) {
    messenger.AddListener(OnWin, Note('a'));
    messenger.AddListener(StopHint, Note('b'));
    messenger.MarkAsPermanent(StopHint);
    // Drops OnWin but keeps the marked id, so of the two broadcasts that follow only the second is
    // heard.
    messenger.Cleanup();
    messenger.Broadcast(OnWin);
    messenger.Broadcast(StopHint);
    EXPECT_EQ(heard, "b");

    messenger.PrintEventTable();
    EXPECT_TRUE(Logged("\t\t\tStopHint\t\t"));
}

TEST_F(EventBusTest, APrivateBusCanDropAnIdsListeners) {
    // A bus works with any enum, even one local to a function, and shares no listeners with the
    // one behind Events().
    enum class Ping { One };
    FEventSystem<Ping> bus;
    bus.ListenToEvent(Ping::One, Note('a'));
    bus.BroadcastEvent(Ping::One);
    bus.ClearListener(Ping::One);
    bus.BroadcastEvent(Ping::One);
    EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace yumbo
