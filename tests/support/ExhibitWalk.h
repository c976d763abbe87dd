// Walks the gallery for tests that try something on every screen: each exhibit is shown in a game of its own, started
// at the exhibit's level, and handed over with the screens then open, bottom first. Exhibits that leave nothing open
// are passed by.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/Gallery.h"

namespace yumbo {

using ExhibitVisit = std::function<void(const Exhibit&, Driver&, const std::vector<std::string>& open)>;

// A walk takes minutes under the sanitizers, so tests walk it in parts of their own, which a sharded run spreads over
// its shards when the shards are as many. A screen's exhibits are in the same part, so that a part sees all the ways in
// which its screens are shown.
constexpr int kWalkParts = 8;

// The screen that an exhibit is named after.
inline std::string ScreenOf(const Exhibit& exhibit) { return exhibit.name.substr(0, exhibit.name.find('-')); }

// Walks the exhibits of the screens in part `part` of kWalkParts, or all, and gives the names of those screens.
inline std::set<std::string> ShowEachExhibit(const ExhibitVisit& visit, std::optional<int> part = {}) {
    std::vector<Exhibit> exhibits;
    {
        const Driver menu;
        exhibits = ChosenExhibits();
    }
    std::vector<std::string> screens;
    for (const Exhibit& exhibit : exhibits) {
        if (std::ranges::find(screens, ScreenOf(exhibit)) == screens.end()) screens.push_back(ScreenOf(exhibit));
    }
    std::set<std::string> named;
    for (const Exhibit& exhibit : exhibits) {
        const auto ordinal = std::ranges::find(screens, ScreenOf(exhibit)) - screens.begin();
        if (part && ordinal % kWalkParts != *part) continue;
        named.insert(ScreenOf(exhibit));
        Driver game({.level = exhibit.level});
        game.ReachHome();
        exhibit.show(game);
        game.Wait(1);
        const std::vector<std::string> open = game.OpenScreens();
        if (!open.empty()) visit(exhibit, game, open);
    }
    return named;
}

// Those of `names` that are in `among`.
inline std::set<std::string> Among(const std::set<std::string>& names, const std::set<std::string>& among) {
    std::set<std::string> kept;
    std::ranges::set_intersection(names, among, std::inserter(kept, kept.end()));
    return kept;
}

}  // namespace yumbo
