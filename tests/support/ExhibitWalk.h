// Walks the gallery for tests that try something on every screen: each exhibit is shown in a game of its own, started
// at the exhibit's level, and handed over with the screens then open, bottom first. Exhibits that leave nothing open
// are passed by.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Gallery.h"

namespace yumbo {

using ExhibitVisit = std::function<void(const Exhibit&, Driver&, const std::vector<std::string>& open)>;

inline void ShowEachExhibit(const ExhibitVisit& visit) {
    std::vector<Exhibit> exhibits;
    {
        const Driver menu;
        exhibits = ChosenExhibits();
    }
    for (const Exhibit& exhibit : exhibits) {
        Driver game({.level = exhibit.level});
        game.ReachHome();
        exhibit.show(game);
        game.Wait(1);
        const std::vector<std::string> open = game.OpenScreens();
        if (!open.empty()) visit(exhibit, game, open);
    }
}

}  // namespace yumbo
