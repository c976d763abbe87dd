/*
 * Builds the look of the two invitations and the two boards, and registers each screen under its
 * name. The invitations share LayOutInvitation, and the boards share LayOutBoard, which takes the
 * board's own lists as a parameter. Into ties the built elements to the screens' fields, which the
 * screens' code later fills, shows and hides, so a field must be tied here before that code runs.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "events/tournaments/StarTournamentScreen.h"
#include "events/tournaments/StartTournamentScreens.h"
#include "events/tournaments/TeamTournamentScreen.h"
#include "events/view/EventBanner.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Motions.h"
#include "look/TabBar.h"
#include "look/Text.h"

namespace yumbo {

using namespace look;

namespace {

constexpr float kBoardWidth = 980;
constexpr float kListHeight = 800;

Element Trophy(float size) {
    return Stack(Rays(size * 1.5f), Picture("tournaments/star_cup").Size(size).With<Breathe>(0.02f));
}

// The team's shield between two flags that unfurl as the screen opens.
Element Colours(float size) {
    const auto flag = [size](const char* sprite, float side) {
        // The side, -1 or 1, mirrors the picture, its offset and its swing. At size 270 a flag is
        // 216 large and sits 135 to its side; the right one turns to 40 degrees by 0.2 and settles
        // at -14 by 0.7, the left one to -40 and 14.
        return Stack(Picture(sprite).Size(size * 0.8f).Do([side](Node& node) { node.SetLocalScale({side, 1}); }))
            .On(Middle, {side * size * 0.5f, size * 0.05f})
            .Do([side](Node& node) {
                auto& animation = node.Add<Animation>();
                animation.AddClip(Clip("FlagTournament")
                                      .Rotate("", {{0.2f, side * 40}, {0.7f, side * -14, Ease::OutBack}})
                                      .FadeIn("", 0.2f));
                animation.SetPlaysAutomatically(true);
            });
    };
    return Stack(flag("tournaments/flag_red", -1), flag("tournaments/flag_yellow", 1),
                 Picture("tournaments/team_shield").Size(size));
}

void LayOutInvitation(GameEventScreen& screen, const char* title, const char* text, const Tone& tone,
                      const Element& banner) {
    Popup(screen, {.title = title, .tone = tone}, Column(banner, Paragraph(text)),
          Button(Primary, "Continue", Bind(screen, &GameEventScreen::Close)));
}

}  // namespace

void LayOut(StartStarTournamentScreen& screen) {
    LayOutInvitation(screen, "StarTournamentTitle", "StartStarTournament", Special,
                     EventBanner("tournaments/stage", Trophy(290)));
}

void LayOut(StartTeamTournamentScreen& screen) {
    LayOutInvitation(screen, "TeamTournamentTitle", "StartTeamTournament", Secondary,
                     EventBanner("tournaments/stadium", Colours(270)));
}

void TournamentBoardScreen::LayOutBoard(const char* title, const Tone& tone, const Element& banner,
                                        const Element& lists) {
    const Element place = Column(Caption("YourRank"), Heading().Height(96).Into(_placeLable));
    const Element reward =
        Column(Caption("RewardTitle"),
               Row(Picture().Size(96).Into(_rewardImage), Heading().Into(_rewardLable)).Hug().Height(96).Gap(4));
    // The description and the result panel are alternatives that ShowHead switches between. The
    // timer stands outside both, so it stays in view in either state.
    const Element words =
        Column(Paragraph().FontSize(42).Into(_description),
               Row(place.Gap(0).Grow(), reward.Gap(0).Grow()).Into(_rewardPanel), Timer().Into(_timerText));
    // The spinner must start hidden, because ResetBoard takes an active one for a request under
    // way and would not ask for the board. The claim button is tied twice: as _claimSection to be
    // shown or hidden, and as _claimButton to be enabled or disabled.
    Popup(*this,
          {.title = title,
           .onClose = Bind(this, &GameEventScreen::Close),
           .tone = tone,
           .card = false,
           .width = kBoardWidth},
          Column(Card(Row(banner.Size(320, 240), words.Gap(kSmallGap).Grow())),
                 lists.Add(Spinner().On(Middle).Hidden().Into(_loadingCircle))),
          Button(Primary, "GetAward", Bind(this, &TournamentBoardScreen::OnClaimReward))
              .Into(_claimButton)
              .Into(_claimSection));
}

void LayOut(StarTournamentScreen& screen) {
    // The player's own row lies over the bottom of the list and ignores taps, so that it does not
    // take them from the list beneath.
    const Element list = Stack(ScrollList().Cover().Into(screen._topPlayers),
                               Column().FillWidth().At(Bottom, {0, -kSmallGap}).IgnoresTaps().Into(screen._myElement));
    screen.LayOutBoard("StarTournamentTitle", Special, Trophy(230),
                       Well(list.FillWidth().Height(kListHeight)).Pad(kSmallGap));
}

void LayOut(TeamTournamentScreen& screen) {
    // Both lists fill the same area, one on top of the other, and the tabs above report to
    // OnTabButtonClick. The well gives up kTouchSize of its height to make room for the tabs.
    const Element lists = Stack(ScrollList().Cover().Into(screen._teams), ScrollList().Cover().Into(screen._members));
    screen.LayOutBoard("TeamTournamentTitle", Secondary, Colours(170),
                       Column(Tabs({"TeamTournamentTeams", "TeamTournamentMembers"},
                                   Bind(screen, &TeamTournamentScreen::OnTabButtonClick))
                                  .Into(screen._tabs),
                              Well(lists.FillWidth().Height(kListHeight - kTouchSize)).Pad(kSmallGap))
                           .Gap(kSmallGap));
    // Only possible after LayOutBoard, which ties _description.
    screen._description->Set("TeamTournamentDescription");
}

// The screen type in each call picks the matching LayOut overload. TournamentManager::ShowScreen
// opens the screens by these same names, so a screen it can choose has to be registered here.
void RegisterTournaments() {
    RegisterScreen<StartStarTournamentScreen>(StartStarTournamentScreen::SCREEN_NAME, LayOut);
    RegisterScreen<StartTeamTournamentScreen>(StartTeamTournamentScreen::SCREEN_NAME, LayOut);
    RegisterScreen<StarTournamentScreen>(StarTournamentScreen::SCREEN_NAME, LayOut);
    RegisterScreen<TeamTournamentScreen>(TeamTournamentScreen::SCREEN_NAME, LayOut);
}

}  // namespace yumbo
