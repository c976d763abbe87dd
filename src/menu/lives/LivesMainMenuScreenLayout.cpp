/*
 * Builds the lives page: a title above three advice panels and the list of stored lives. All four
 * start hidden and are stored in the page's fields, from which LivesMainMenuScreen::Show activates
 * the one that fits. RegisterLivesPage supplies the function that adds the component to a slot's
 * node and lays it out.
 */
#include "look/Kit.h"
#include "look/Motions.h"
#include "menu/lives/LivesMainMenuScreen.h"

namespace yumbo {
namespace {

using namespace look;

// What the page says when it has no rows to show.
Element Advice(const char* picture, Words heading, Words text, const Element& button) {
    const Element card = Backed("ui/card", Shade::Light, Insets::All(kMargin))
                             .Add(Picture(picture).Height(400), Heading(heading), Paragraph(text));
    const Element panel = Panel(Pink, card, button.With<Breathe>()).Width(kPopupWidth).Gap(kMargin);
    // Hidden until Show picks it, so that no advice appears before the page knows its state.
    return Element("Advice", [](Node& node) { node.Add<ui::FitLayout>(); }).Add(panel).Grow().FillWidth().Hidden();
}

}  // namespace

void LayOut(LivesMainMenuScreen& page) {
    // One description serves both invitation panels, which differ only in their text.
    const auto join = Button(Primary, "LivesJoinTeam", Bind(page, &LivesMainMenuScreen::OnJoinTeamClick));
    const auto ask = Button(Primary, "LivesAskTeam", Bind(page, &LivesMainMenuScreen::OnAskForLives));
    const Element storage = Column(Paragraph("LivesStorageHint"), Well(ScrollList().Into(page._scroll)).Grow());

    // The bottom padding includes the tab overlap, to keep the content clear of the tabs.
    BuildOn(
        page.GetNode(),
        Column(Ribbon("LivesPageTitle").Width(760),
               Advice("vignettes/team", "LivesInviteHeading", "LivesFirstInvite", join).Into(page._firstDeactivePage),
               Advice("vignettes/team", "LivesInviteHeading", "LivesInvite", join).Into(page._deactivePage),
               Advice("vignettes/empty_jar", "LivesEmptyHeading", "LivesEmpty", ask).Into(page._noLivePage),
               storage.Grow().Hidden().Into(page._liveStoragePage))
            .Pad({kMargin, kGap, kMargin, MenuSlots::kTabOverlap + kSmallGap}));
}

void RegisterLivesPage() {
    // The component has to be added first, since LayOut builds on its node and fills its fields.
    RegisterMenuSlot(MenuSlots::kLivesPage, [](Node& node) { LayOut(node.Add<LivesMainMenuScreen>()); });
}

}  // namespace yumbo
