/*
 * Builds the page's widget tree once and hands its parts to the screen's members through `Into`,
 * after which the screen works by showing and hiding them. The toggle and the lists sit together
 * under `_rootObjects`, with the no-connection and name panels stacked beside that node, so the
 * content can be switched off without them. Buttons and tabs are bound to the screen's methods
 * here.
 */
#include "social/leaderboard/LeaderBoardMainMenuScreen.h"

namespace yumbo {

void LayOut(LeaderBoardMainMenuScreen& page) {
    using namespace look;
    using namespace social;
    using Self = LeaderBoardMainMenuScreen;

    const auto scope = [](const char* key, const char* icon, Callback<> action) {
        return SmallButton(Teal, Row(Icon(icon), Label(key)).Gap(kSmallGap), std::move(action)).Named(key).Grow();
    };
    const Element toggle =
        Row(scope("BoardWorld", "ui/globe", Bind(page, &Self::OnWorldButtonClick)).Into(page._worldButton),
            scope("BoardLocal", "ui/house", Bind(page, &Self::OnLocalButtonClick)).Into(page._localButton));
    const Element connect =
        Column(Paragraph("FriendsConnectHint"), Button(Primary, "FriendsConnect", Bind(page, &Self::OnConnect)));
    // The lists and friends panels share one area. Both row pools and the connect panel start
    // hidden, and the screen's code brings up what the open tab needs.
    const Element lists = Stack(page._playerItems.Lay().Cover().Hidden(), page._teamItems.Lay().Cover().Hidden(),
                                EmptyState("social/friends", "FriendsEmpty", "FriendsEmptyHint").Into(page._noFriends),
                                connect.Cover().Into(page._connectLead).Hidden());
    const Element body = Stack(Column(toggle.Gap(kSmallGap).Pad(120, 0), lists.FillWidth().Grow())
                                   .Gap(kSmallGap)
                                   .Cover()
                                   .Into(page._rootObjects),
                               NoConnectionState().Into(page._noConnection), Part(page._inputName).Cover());
    const Element tabs = Tabs({"BoardPlayers", "Teams", "BoardFriends"}, Bind(page, &Self::SelectTap));
    // The popup and the loading circle are stacked with the whole tabbed page rather than put
    // inside its body, so hiding `_rootObjects` does not hide them.
    BuildOn(page.GetNode(), Stack(TabbedPage(tabs.Into(page._buttonsTap), body), Part(page._infoPopupElement).Hidden(),
                                  BusyCircle().Into(page._circleRefresh)));
}

}  // namespace yumbo
