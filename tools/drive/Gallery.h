// A picture of every screen and page, filled with sample data, and a list of what is wrong with them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace yumbo {

// One picture. `show` gets a settled game at home with no screen open, and leaves the subject on display, by taps or by
// opening and filling a screen. Each exhibit has a new player and a run of the game to itself.
struct Exhibit {
    // The file's name: the screen's, with "-variant" for further states.
    std::string name;
    std::function<void(Driver&)> show;
    // The level at which the sample player stands.
    int level = 40;
};

// The home page with as many buttons as it ever shows: every live event of the player's level, both tournaments, a life
// to refill and an extra life waiting.
void ShowBusyHome(Driver& game);

// Each feature's exhibits, from the files in gallery/.
std::vector<Exhibit> AllExhibits();

struct GalleryReport {
    int screens = 0;
    // Missing texts, glyphs and pictures, overflowing labels, marks of the game's texts drawn as text, and errors on
    // the way.
    std::vector<std::string> problems;
};

// Every `count`th exhibit, from the one at `index` on.
struct GalleryShare {
    int index = 0;
    int count = 1;
};

// All exhibits, and each screen that has none as it opens. YUMBO_GALLERY, if set, picks the ones whose names hold
// one of its words, which commas part.
// Needs a running game.
std::vector<Exhibit> ChosenExhibits(GalleryShare share = {});

// Uses sample players in the driver's language and size; its own player is put aside and comes back afterwards. With an
// empty folder nothing is drawn. `inspect`, if given, looks at each exhibit once it is on the screen.
GalleryReport WriteGallery(Driver& driver, const std::filesystem::path& folder, GalleryShare share = {},
                           const std::function<void(const Exhibit&)>& inspect = {});

}  // namespace yumbo
