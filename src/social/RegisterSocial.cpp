/*
 * Ties the social pages and screens to the names and menu slots under which they are built. The
 * two main menu pages are added to the node that their slot hands over, while the others are
 * registered by name; in both cases LayOut builds the content.
 */
#include "social/RegisterSocial.h"

#include "framework/screens/ScreenRegistry.h"
#include "social/form/EditTeamScreen.h"
#include "social/form/SelectBadgeScreen.h"
#include "social/info/MyTeamInfoScreen.h"
#include "social/info/TeamInfoScreen.h"
#include "social/invite/EnterCodeInviteScreen.h"
#include "social/invite/SendInviteScreen.h"
#include "social/leaderboard/LeaderBoardMainMenuScreen.h"
#include "social/name/InputNameScreen.h"
#include "social/team/TeamMainMenuScreen.h"

namespace yumbo {
namespace {

// The name is an argument because the screen classes spell their name constant differently. LayOut
// is chosen by the screen's type, so each one needs its own overload.
template <class Screen>
void Register(const char* name) {
    RegisterScreen<Screen>(name, [](Screen& screen) { LayOut(screen); });
}

}  // namespace

void RegisterSocial() {
    RegisterMenuSlot(MenuSlots::kTeamPage, [](Node& node) { LayOut(node.Add<TeamMainMenuScreen>()); });
    RegisterMenuSlot(MenuSlots::kLeaderBoardPage, [](Node& node) { LayOut(node.Add<LeaderBoardMainMenuScreen>()); });

    Register<SelectBadgeScreen>(SelectBadgeScreen::ScreenName);
    Register<EditTeamScreen>(EditTeamScreen::NAME_SCREEN);
    Register<MyTeamInfoScreen>(MyTeamInfoScreen::NAMESCREEN);
    Register<TeamInfoScreen>(TeamInfoScreen::SCREEN_NAME);
    Register<InputNameScreen>(InputNameScreen::ScreenName);
    Register<EnterCodeInviteScreen>(EnterCodeInviteScreen::ScreenName);
    Register<SendInviteScreen>(SendInviteScreen::ScreenName);
}

}  // namespace yumbo
