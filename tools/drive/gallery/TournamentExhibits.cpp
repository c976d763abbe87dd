// The tournaments and the crown rush.
#include "drive/Competitor.h"
#include "drive/Gallery.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// Without stars the player has not joined.
Exhibit Tournament(std::string name, ETournamentType type, int stars, bool isOver = false, std::string thenTap = {}) {
    // The closure runs after this function has returned, so it copies its arguments. With zero
    // stars it goes straight from the home page to the tap, and isOver has no effect.
    return {std::move(name), [=](Driver& driver) {
                BecomeCompetitor(driver);
                driver.ReachHome();
                // Stars are added on the server's side while the game runs, so the game is
                // restarted and brought home again before the tap. "StarTournamentScreen-over"
                // adds 500 stars, ends the tournaments, then restarts once for both changes.
                if (stars > 0) {
                    ServerChoice::Controls().AddTournamentStars(Service<IPlayerProfile>().PlayerId(), type, stars);
                    if (isOver) ServerChoice::Controls().EndTournaments();
                    driver.Restart();
                    driver.ReachHome();
                }
                // The button's path is built from the enumerator's name, so Star taps
                // "MainMenu/StarTournament"; renaming an enumerator or a button breaks this.
                driver.Tap(fmt::format("MainMenu/{}Tournament", EnumName(type)));
                driver.Wait(1);
                if (!thenTap.empty()) driver.Tap(thenTap);
            }};
}

Exhibit CrownRush(std::string name, int wins) {
    return {std::move(name), [=](Driver& driver) {
                // The levels are added before the screen is asked for, so that it opens on the
                // finished count, 3 for "CrownRushScreen-third".
                for (int i = 0; i < wins; ++i) Service<IPlayerProfile>().AddCrownRushLevel();
                Screens().ShowAsync("CrownRushScreen");
                driver.Wait(2.5);
            }};
}

}  // namespace

void AddTournamentExhibits(std::vector<Exhibit>& exhibits) {
    using enum ETournamentType;
    exhibits.insert(
        exhibits.end(),
        {Tournament("StartStarTournamentScreen", Star, 0), Tournament("StarTournamentScreen", Star, 1),
         Tournament("StarTournamentScreen-over", Star, 500, true), Tournament("StartTeamTournamentScreen", Team, 0),
         Tournament("TeamTournamentScreen", Team, 9),
         Tournament("TeamTournamentScreen-over", Team, 900, true, "TeamTournamentScreen/TeamTournamentMembers"),
         CrownRush("CrownRushScreen", 1), CrownRush("CrownRushScreen-third", 3)});
}

}  // namespace yumbo
