/*
 * Plays the team chat through its screens against a test server, where calls on Server() make the
 * mates' lines, gifts and reports. The fixture founds a team, adds Anna and opens the chat before
 * a test body runs, so a body can begin with a line or a tap. Results are read back from the
 * visible texts, from which buttons can be tapped, and from the rows that the ChatList holds. What
 * the server does takes time to reach the page, so many checks first wait for a text or let the
 * game run on.
 */
#include <chrono>

#include "SocialTest.h"
#include "engine/core/Device.h"
#include "engine/ui/Inspect.h"
#include "framework/events/IEventManager.h"
#include "framework/tasks/ITaskManager.h"
#include "online/api/ChatRecords.h"
#include "online/api/IRealTimeService.h"
#include "social/chat/AskLivesControl.h"
#include "social/chat/ChatList.h"
#include "support/PatientNetwork.h"

namespace yumbo {
namespace {

class ChatTest : public SocialTest {
protected:
    // Begin is handed prepare here, so a derived fixture has to fill it in its constructor, which
    // gtest runs before SetUp. The team is founded before the mate is added and the chat opened,
    // as both need it.
    void SetUp() override {
        SocialTest::SetUp();
        Begin(20, prepare);
        FoundTeam();
        mate = AddMate("Anna");
        Tap({"TeamPage/Chat"});
    }

    std::function<void()> prepare;  // For the world, before the game starts.

    // Counts the rows that the list holds of one kind, whatever their text. The chat list must
    // already be under MainCanvas.
    static size_t RowCount(TypeChatTeam kind) {
        return Node::FindWithTag("MainCanvas")->GetInChildren<ChatList>()->RowsOf(kind).size();
    }
    static size_t MessageCount() { return RowCount(TypeChatTeam::Message); }

    static AskLivesControl& AskControl() { return *Node::FindWithTag("MainCanvas")->GetInChildren<AskLivesControl>(); }

    // The channel starts again when the page is next shown, and its first answer rebuilds the chat.
    void ReloadTeam() {
        Tap({"MainMenu/HomeTab"});
        Service<IRealTimeService>().StopService();
        game->Wait(1);
        Tap({"MainMenu/TeamTab", "TeamPage/Chat"});
        // A started channel has not yet rebuilt the chat. The further second leaves time for its
        // first answer, without which a check could still see the old rows.
        game->WaitUntil([] { return Service<IRealTimeService>().IsStarted(); }, "the channel", 10);
        game->Wait(1);
    }

    int64_t mate = 0;
};

TEST_F(ChatTest, LinesOfUpToThreeHundredCharactersAreSentAndAllAreShownAsWritten) {
    // One character over the limit.
    Say(std::string(301, 'a'));
    EXPECT_TRUE(Shows(Localized("ChatTooLong")));
    // A line of spaces is not sent either, so the count below is zero after both attempts.
    Say("   ");
    EXPECT_EQ(MessageCount(), 0u);
    // That is 304 characters as typed, yet it is sent: the spaces at the ends are not counted
    // towards the 300.
    Say("  " + std::string(300, 'W') + "  ");
    EXPECT_EQ(MessageCount(), 1u);

    Server().Say(mate, "<color=red>Look</color>");
    // The tags must come out as plain characters. A label that took them as markup would show just
    // the word Look, and this wait would fail.
    WaitForText("<color=red>Look</color>");
    // Four emoji of two UTF-16 units each, and a heart with its variation selector.
    Say("Well done 🎉😀👍❤️🔥");
    WaitForText("Well done 🎉😀👍❤️🔥");
    EXPECT_EQ(ui::LabelProblems(), std::vector<std::string>());
}

TEST_F(ChatTest, ALongPasteIsRefusedWithANoticeAndLeftToBeShortened) {
    const std::string pasted(3000, 'z');
    Tap({"TeamPage/ChatField"});
    Device::SetClipboard(pasted);
    game->Press(Key::Paste);
    game->Press(Key::Enter);
    game->Wait(0.5);
    EXPECT_TRUE(Shows(Localized("ChatTooLong")));
    EXPECT_EQ(MessageCount(), 0u);
    // The refused paste stays in the field whole, neither cleared nor cut to the limit.
    EXPECT_TRUE(Shows(pasted));

    game->Wait(4);
    Tap({"TeamPage/ChatField"});
    game->Press(Key::End);
    // From the end of the text, 2700 presses leave 3000 - 2700 = 300 characters, the longest line
    // that is sent.
    for (int i = 0; i < 2700; ++i) game->Press(Key::Backspace);
    game->Press(Key::Enter);
    game->Wait(0.5);
    EXPECT_EQ(MessageCount(), 1u);
}

// The server would refuse more lines than a person types, and the player would never know.
TEST_F(ChatTest, LinesSentFasterThanTheServerTakesThemWaitInTheField) {
    for (int line = 0; line < kChatLinesPerMinute; ++line) Say(fmt::format("Line {}", line));
    // Lines are numbered from 0, so this is the last one within the limit.
    WaitForText(fmt::format("Line {}", kChatLinesPerMinute - 1));
    Say("One more");
    EXPECT_TRUE(Shows(Localized("ChatTooFast")));
    // The refused line is still on show but is no row, as the count below proves: it waits in the
    // field.
    EXPECT_TRUE(Shows("One more"));
    EXPECT_EQ(MessageCount(), static_cast<size_t>(kChatLinesPerMinute));

    // After a minute the limit has room again. Enter alone sends the line, since its text never
    // left the field.
    game->Wait(60);
    Tap({"TeamPage/ChatField"});
    game->Press(Key::Enter);
    WaitForText("One more");
    EXPECT_EQ(MessageCount(), static_cast<size_t>(kChatLinesPerMinute) + 1);
}

// However many presses of Enter come too fast, one notice says so: not one over another.
TEST_F(ChatTest, LinesSentQuicklyShowTheTooFastNoticeOnce) {
    Tap({"TeamPage/ChatField"});
    // Four lines more than a minute allows, so Enter is refused four times in quick succession.
    for (int line = 0; line < kChatLinesPerMinute + 4; ++line) {
        game->Type(fmt::format("Quick {}", line));
        game->Press(Key::Enter);
        game->Wait(0.1);
    }
    const auto texts = ui::VisibleTexts();
    // The copies are counted because Shows would be content with one notice or with four.
    EXPECT_EQ(std::ranges::count(texts, Localized("ChatTooFast")), 1);
    EXPECT_TRUE(Shows(fmt::format("Quick {}", kChatLinesPerMinute)));
}

TEST_F(ChatTest, AgesLeaveOutTheUnitsThatAreZero) {
    EXPECT_EQ(GetTimeSend(TimeSpan::FromSeconds(59)), "Now");
    // The hours are zero here, so the text goes from days straight to minutes. Above, 59 seconds
    // is still short of the first minute.
    EXPECT_EQ(GetTimeSend(TimeSpan::FromDays(1) + TimeSpan::FromMinutes(5)), "1 day 5 min ago");
}

// While the chat stays open and no other line comes, its ages grow as the player watches.
TEST_F(ChatTest, AgesGrowWhileTheChatStaysOpen) {
    Server().Say(mate, "Hello");
    WaitForText("Hello");
    // The expected text comes from GetTimeSend itself and must equal a whole label, so the check
    // follows any change of wording.
    const auto isShown = [](TimeSpan age) {
        const std::vector<std::string> texts = ui::VisibleTexts();
        return std::ranges::find(texts, GetTimeSend(age)) != texts.end();
    };
    EXPECT_TRUE(isShown({}));
    // 195 seconds: past the third minute by enough for the label to be refreshed, and well short
    // of the fourth.
    game->Wait(3 * 60 + 15);
    EXPECT_TRUE(isShown(TimeSpan::FromMinutes(3)));
    EXPECT_FALSE(isShown({}));
}

TEST_F(ChatTest, AskingStartsTheCountdownAndAGiftReachesTheLivesPage) {
    Tap({"TeamPage/Ask"});
    // Waiting for a value two seconds into the four hours proves that the countdown runs, not just
    // that it was set.
    WaitForText("03 : 59 : 58");
    // The player's own request offers the player no Help button.
    EXPECT_FALSE(game->CanTap("TeamPage/Help"));
    Server().GiveLife(mate, Player().PlayerId());
    WaitForText("1/5");

    Tap({"MainMenu/LivesTab"});
    WaitForText(Localized("HeSendHeartForYou"), 16);
    EXPECT_TRUE(Shows("Anna"));

    Tasks().RemoveAllTasks();
    // Four hours is the whole countdown, so asking is open again.
    game->Clock().Skip(TimeSpan::FromHours(4));
    Tap({"MainMenu/TeamTab"});
    EXPECT_TRUE(game->CanTap("TeamPage/Ask"));
}

TEST_F(ChatTest, EachTeamStatusRestartsTheOneCountdown) {
    Tap({"TeamPage/Ask"});
    WaitForText("03 : 59 : 58");
    // Two statuses in a row, then a stop of the channel: no countdown may be left running.
    AskControl().StartTimer(60);
    game->Wait(1.2);
    // StartTimer takes the seconds since the player asked: 4 h less 60 s is 03 : 59 : 00. The
    // second start comes 1.2 s after the first and must begin from that value again, not carry on
    // from the first countdown.
    AskControl().StartTimer(60);
    game->Wait(0.2);
    AskControl().PauseTimer();
    ASSERT_TRUE(Shows("03 : 59 : 00"));
    // Were one of the earlier countdowns still running, these three seconds would take the text
    // below 03 : 59 : 00.
    game->Wait(3);
    EXPECT_TRUE(Shows("03 : 59 : 00"));

    // A player who last asked five hours ago may ask at once.
    AskControl().StartTimer(5 * 3600);
    EXPECT_TRUE(game->CanTap("TeamPage/Ask"));
}

TEST_F(ChatTest, AFullJarOfSpareLivesCannotAskForMore) {
    const std::vector<ExtraLiveData> gifts(9, {.liveId = "gift", .senderId = mate, .senderName = "Anna"});
    Player().AddNewExtraLives(gifts);
    Tap({"TeamPage/Ask"});
    EXPECT_TRUE(Shows(Localized("FullLiveStorage")));
    // The refused request leaves no trace: no countdown takes the button away and no request row
    // appears.
    EXPECT_TRUE(game->CanTap("TeamPage/Ask"));
    EXPECT_FALSE(Shows(Localized("RequestHeart")));
}

TEST_F(ChatTest, StoredRequestsOfferHelpOnlyToThoseWhoMayStillGive) {
    Server().AskForLives(mate);
    // Anna is helped and the player's own request is made before the reload, so the stored chat
    // has to bring back who has already given.
    Tap({"TeamPage/Help", "TeamPage/Ask"});
    const int64_t bert = AddMate("Bert");
    Server().AskForLives(bert);
    ReloadTeam();

    // Anna's has had the player's life and the player's own takes none: only Bert's can be helped.
    EXPECT_TRUE(Shows("Anna") && Shows("Bert") && Shows("1/5"));
    EXPECT_TRUE(game->CanTap("TeamPage/Help"));
    // There is no second Help button, so the one above is the only one among the three requests.
    EXPECT_FALSE(game->CanTap("TeamPage/Help#2"));
    EXPECT_FALSE(game->CanTap("TeamPage/Ask"));
}

TEST_F(ChatTest, EachMemberHelpsOnceAndFiveLivesCloseTheRequest) {
    Server().AskForLives(mate);
    Tap({"TeamPage/Help"});
    game->Wait(5);
    EXPECT_TRUE(Shows("1/5"));
    EXPECT_FALSE(game->CanTap("TeamPage/Help"));

    // The player's life and these four make five. The check at the start of each round sees the
    // request still open at one, two, three and four lives; Emil's gift is the fifth and closes
    // it.
    for (const char* name : {"Bert", "Cleo", "Dora", "Emil"}) {
        EXPECT_TRUE(Shows(Localized("RequestHeart")));
        Server().GiveLife(AddMate(name), mate);
        game->Wait(0.5);
    }
    EXPECT_FALSE(Shows(Localized("RequestHeart")));
}

TEST_F(ChatTest, AMembersNextRequestReplacesTheLastOne) {
    Server().AskForLives(mate);
    Tap({"TeamPage/Help"});
    WaitForText("1/5");
    // One minute past the four hours for which a request stands.
    game->Clock().Skip(TimeSpan::FromHours(4) + TimeSpan::FromMinutes(1));
    Server().AskForLives(mate);

    WaitForText("0/5");
    game->Wait(1);
    EXPECT_FALSE(Shows("1/5"));
    // The life given to the old request does not count against the new one, so the player may help
    // again.
    EXPECT_TRUE(game->CanTap("TeamPage/Help"));
    // The new request took the old one's place; added beside it, there would be two rows.
    EXPECT_EQ(RowCount(TypeChatTeam::RequestLife), 1u);
}

TEST_F(ChatTest, AMessageCanBeReportedOnce) {
    Server().Say(mate, "Something rude");
    // The second tap on Report brings a notice instead of the question, which is why no screen is
    // left on top below.
    Tap({"TeamPage/Report", "MessageYesNoScreen/Yes", "TeamPage/Report"});
    EXPECT_TRUE(Shows(Localized("ReportedBefore")));
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(ChatTest, ALineReportedUpToTheTeamsLimitLeavesTheChatUnlessItIsThePlayersOwn) {
    const int64_t bert = AddMate("Bert");
    const int64_t cleo = AddMate("Cleo");
    Say("Hello, team!");
    Server().Say(mate, "Something rude");
    game->Wait(0.5);
    // A report names a line by its sender and its time, so the times are read from the rows. There
    // is one line by the player and one by Anna, so each lookup has a single match; without a
    // match it gives 0.
    const auto timeOf = [](bool isMine) {
        for (const auto& row :
             Node::FindWithTag("MainCanvas")->GetInChildren<ChatList>()->RowsOf(TypeChatTeam::Message))
            if ((row->SenderId() == Player().PlayerId()) == isMine) return row->TimeTick();
        return int64_t{0};
    };
    const int64_t rude = timeOf(false);
    const int64_t own = timeOf(true);

    // The team's limit is three.
    Tap({"TeamPage/Report", "MessageYesNoScreen/Yes"});
    // The player's report is the first, Bert's the second and Cleo's the third. The line must
    // still be there before each of the last two.
    for (const int64_t reporter : {bert, cleo}) {
        EXPECT_TRUE(Shows("Something rude"));
        Server().Report(reporter, mate, rude);
        game->Wait(0.5);
    }
    // The player's own line gets three reports as well, so it is the sender and not the count that
    // keeps it in the chat.
    for (const int64_t reporter : {mate, bert, cleo}) Server().Report(reporter, Player().PlayerId(), own);
    game->Wait(0.5);
    EXPECT_FALSE(Shows("Something rude"));
    EXPECT_TRUE(Shows("Hello, team!"));
    EXPECT_EQ(MessageCount(), 1u);
}

TEST_F(ChatTest, ABannedPlayerSeesOnlyTheCover) {
    // With this line in the chat, the zero count below comes from the ban and not from a team that
    // has said nothing.
    Server().Say(mate, "Hello");
    Server().Ban(Player().PlayerId(), PlayerBanType::AbusingChat);
    game->Restart();
    game->ReachHome();
    Tap({"MainMenu/TeamTab", "TeamPage/Chat"});
    EXPECT_TRUE(Shows(Localized("ChatBanned")));
    EXPECT_EQ(MessageCount(), 0u);
    EXPECT_FALSE(game->CanTap("TeamPage/ChatField"));
}

TEST_F(ChatTest, TheRetryAfterAnOutageRestoresTheLastFiftyFiveMessages) {
    for (int line = 1; line <= 60; ++line) Server().Say(mate, fmt::format("Line {}.", line));
    WaitForText("Line 60.", 10);
    ExpectError("Team channel");
    game->Server().Stop();
    WaitForText(Localized("SocialOffline"), 20);
    game->Server().Start();

    game->Wait(8);
    // The server's return does not clear the notice by itself: it stays until the channel's next
    // retry gets through.
    EXPECT_TRUE(Shows(Localized("SocialOffline")));
    WaitForText("Line 60.");
    EXPECT_FALSE(Shows(Localized("SocialOffline")));
    // Of the 60 lines, the first five are not brought back.
    EXPECT_EQ(MessageCount(), 55u);
}

TEST_F(ChatTest, ARefusedChannelIsTriedAgainAfterFiveSecondsWithoutLoggingInAgain) {
    const auto& channel = Service<IRealTimeService>();
    int logins = 0;
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticate, Unowned([&logins](PlayerServerData, int) { ++logins; }));
    // Just one attempt is refused, so the retry after it can succeed.
    Server().Fail("ws", HttpStatusCode::Unauthorized, 1);
    Service<IRealTimeService>().StopService();

    // The drop is retried after 9 s; the server closes that channel with 401, which is retried after another 5 s.
    game->Wait(12);
    // Twelve seconds lie between the first retry at 9 and the second at 9 + 5 = 14. The wait below
    // reaches 16, enough for the second and no more.
    EXPECT_FALSE(channel.IsStarted());
    game->WaitUntil([&] { return channel.IsStarted(); }, "the second retry", 4);
    EXPECT_EQ(logins, 0);
}

// The constructor is early enough to set prepare, because SetUp passes it to Begin afterwards.
class PatientChatTest : public ChatTest {
protected:
    PatientChatTest() { prepare = MakeTheNetworkPatient; }
};

TEST_F(PatientChatTest, ALevelClosesTheChannelWithoutHoldingUpAFrame) {
    const auto& channel = Service<IRealTimeService>();
    ExpectError("Team channel");
    game->Server().Stop();
    WaitForText(Localized("SocialOffline"), 20);
    game->Server().Start();
    game->WaitUntil([&] { return channel.IsStarted(); }, "the retry", 10);
    Tap({"MainMenu/HomeTab", "MainMenu/Play"});
    // Were the channel already down, there would be nothing to close and the timing below would
    // prove nothing.
    ASSERT_TRUE(channel.IsStarted());

    // A wait for the close would last the minute that the peer is given, or longer. A frame that does not wait for it
    // may still wait for work on other threads, as the driver's frames do, but for a moment.
    using Clock = std::chrono::steady_clock;
    // The clock starts before the tap, so the time spent in the tap itself is part of the first
    // measurement.
    Clock::time_point frameStart = Clock::now();
    Clock::duration longestFrame{};
    game->Tap("PlayScreen/Play");
    game->WaitUntil(
        [&] {
            // The time is taken before IsInLevel is asked, so the step that enters the level is
            // measured too.
            longestFrame = std::max(longestFrame, Clock::now() - frameStart);
            frameStart = Clock::now();
            return game->IsInLevel();
        },
        "the level");
    // Kept in the gtest report, so the figure can be read after a run that passes.
    RecordProperty("longest_frame_ms",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(longestFrame).count()));
    EXPECT_LT(longestFrame, kNetworkPatience);
    EXPECT_FALSE(channel.IsStarted());
}

TEST_F(ChatTest, TheLineKeepsTheKeyboardAfterEnterAndAfterTheTooLongNotice) {
    Tap({"TeamPage/ChatField"});
    // The field is tapped once, before the loop, so each later line arrives only if the field has
    // kept the keyboard.
    for (const std::string& line : {std::string("hello"), std::string(301, 'a'), std::string("again")}) {
        // The refused line stays in the field. Without this, "again" would be added to its 301
        // letters and the 306 refused in turn.
        game->Press(Key::SelectAll);
        game->Type(line);
        game->Press(Key::Enter);
        game->Wait(0.5);
    }
    EXPECT_TRUE(Shows(Localized("ChatTooLong")));
    // The first and third lines are sent; the one of 301 characters is not.
    EXPECT_EQ(MessageCount(), 2u);
    WaitForText("again");
}

}  // namespace
}  // namespace yumbo
