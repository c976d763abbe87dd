/*
 * Builds the full list of gallery exhibits by handing one vector to each group's function in turn,
 * so groups that append to it appear in the order of the calls. A new group needs both a
 * declaration here and a call in AllExhibits, or its exhibits stay out of the list.
 */
#include "drive/Gallery.h"

namespace yumbo {

void AddMenuExhibits(std::vector<Exhibit>& exhibits);
void AddMarketExhibits(std::vector<Exhibit>& exhibits);
void AddLevelExhibits(std::vector<Exhibit>& exhibits);
void AddLiveEventExhibits(std::vector<Exhibit>& exhibits);
void AddTournamentExhibits(std::vector<Exhibit>& exhibits);
void AddSocialExhibits(std::vector<Exhibit>& exhibits);
void AddBonusExhibits(std::vector<Exhibit>& exhibits);
void AddSettingsExhibits(std::vector<Exhibit>& exhibits);
void AddStandInExhibits(std::vector<Exhibit>& exhibits);
void AddTutorialExhibits(std::vector<Exhibit>& exhibits);

std::vector<Exhibit> AllExhibits() {
    std::vector<Exhibit> exhibits;
    AddMenuExhibits(exhibits);
    AddMarketExhibits(exhibits);
    AddLevelExhibits(exhibits);
    AddLiveEventExhibits(exhibits);
    AddTournamentExhibits(exhibits);
    AddSocialExhibits(exhibits);
    AddBonusExhibits(exhibits);
    AddSettingsExhibits(exhibits);
    AddStandInExhibits(exhibits);
    AddTutorialExhibits(exhibits);
    return exhibits;
}

}  // namespace yumbo
