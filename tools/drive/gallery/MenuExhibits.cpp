/*
 * Prepares the home page, the episode map and the general dialogs for the gallery. Most exhibits
 * change the player's state or send the events that listeners on the home page react to, so no
 * server or played level is needed to get there. Dialogs that need their texts set are opened
 * through Open, which hands back the typed screen once it exists. Texts are given as localization
 * keys, so the pictures follow the chosen language.
 */
#include "drive/Gallery.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IHeartManager.h"
#include "menu/api/Dialogs.h"
#include "menu/api/IMainMenuManagement.h"
#include "menu/dialogs/ShowMessage.h"
#include "online/api/TournamentRecords.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

// Lets the game run until the screen is ready, and only then takes the result, which is
// dereferenced unchecked. The reference belongs to a screen that others own, so it is meant for
// use right away, as in the calls below.
template <class Screen>
Screen& Open(Driver& game) {
    const auto shown = Screens().ShowAsync<Screen>(Screen::ScreenName);
    game.WaitUntil([&] { return shown.IsDone(); }, Screen::ScreenName);
    return *shown.Result();
}

// The only wait comes before the messages. They are then sent one after another without a pause,
// so that all three can be seen at once, with the two texts kept apart by their places, Up and
// Down.
void ShowNotices(Driver& game) {
    Service<IHeartManager>().StartUnlimitedHeart(2, 0);
    game.Wait(2);
    auto& menu = Service<IMainMenuManagement>();
    menu.PopUpNotification(Localized("HeartIsFull"), MessagePopUpPlace::Up);
    menu.ShowNoInternetPopup();
    menu.PopUpNotification(Localized("ThereWasProblemRepeat"), MessagePopUpPlace::Down);
}

void ShowQuestion(Driver& game) {
    Open<IMessageYesNoScreen>(game).Init(Localized("Update"), Localized("GetNewVersion"), Localized("Ok"),
                                         Localized("Closing"), {}, {});
}

void ShowInput(Driver& game) {
    Open<IInputPopupScreen>(game).Setup(Localized("Login"), Localized("InputNamePopupContext"), {}, {}, {});
}

// The tap opens the map, and the map is looked up right after it. Both lookups are dereferenced
// unchecked, so the map must be there, with its ScrollView, as soon as Tap returns. Position 1 is
// the opposite end from the 0 that SeasonPassScreen-complete uses.
void ShowChampionEpisode(Driver& game) {
    game.Tap("MainMenu/Background");
    Node::FindWithTag("MainCanvas")
        ->Find("EpisodeScrollMap")
        ->GetInChildren<ui::ScrollView>()
        ->SetVerticalNormalizedPosition(1);
}

void ShowEpisodeUnlock(Driver& game) {
    Screens().ShowAsync("EpisodeUnlock");
    game.Wait(6);
}

}  // namespace

// Stands outside the unnamed namespace, so that other files can call it too. The profile is
// changed before the events are broadcast, so that listeners which read it find the new values,
// and the wait comes last to let the page take them in.
void ShowBusyHome(Driver& game) {
    auto& profile = Service<IPlayerProfile>();
    profile.RemoveHeart(1);
    profile.SetStarTournamentRate(12);
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, static_cast<int>(ETournamentType::Star), true, 40'000);
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, static_cast<int>(ETournamentType::Team), true,
                            200'000);
    Events().BroadcastEvent(ETypeEvent::OnUpdateExtraLive, 3);
    game.Wait(2);
}

// An empty function means that the home page is shown as it is, and only the level makes the
// difference: MainMenu and MainMenu-league differ in nothing but 9 and 281.
void AddMenuExhibits(std::vector<Exhibit>& exhibits) {
    exhibits.push_back({"MainMenu", [](Driver&) {}, 9});
    exhibits.push_back({"MainMenu-busy", ShowBusyHome});
    exhibits.push_back({"MainMenu-notices", ShowNotices, 1});
    exhibits.push_back({"MainMenu-league", [](Driver&) {}, 281});
    exhibits.push_back({"EpisodeScrollMap", [](Driver& game) { game.Tap("MainMenu/Background"); }});
    exhibits.push_back({"EpisodeScrollMap-champion", ShowChampionEpisode});
    exhibits.push_back({"EpisodeUnlock", ShowEpisodeUnlock, 21});
    exhibits.push_back(
        {"DialogScreen", [](Driver&) { ShowMessage("StopTheLeague", "LeagueIsCurrentlyStopped", "Ok"); }});
    exhibits.push_back({"MessageYesNoScreen", ShowQuestion});
    exhibits.push_back({"InputPopupScreen", ShowInput});
    exhibits.push_back({"InternetConnectionScreen-success",
                        [](Driver& game) { Open<IInternetConnectionScreen>(game).Init(true, {}, {}); }});
    exhibits.push_back(
        {"InternetConnectionScreen", [](Driver& game) { Open<IInternetConnectionScreen>(game).Init(false, {}, {}); }});
}

}  // namespace yumbo
