// The marks of the markup that the game's own texts hold, each with the letters beside it, in every language. A label
// that draws its text plain shows what a player wrote as it stands, marks and all; but a mark that stands there between
// the same letters as in one of the game's texts came from that text, and is drawn as text where it should have been
// read or dropped.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Inspect.h"

namespace yumbo {

class GameMarks {
public:
    // Reads the text files. Needs the game's localizer, which shapes the texts as a plain label does.
    GameMarks();

    // A line for each plain label on the screen that draws a mark of a game text.
    std::vector<std::string> DrawnAsText(const std::vector<ui::PlainText>& labels) const;

private:
    std::set<std::string, std::less<>> _marksInContext;
};

}  // namespace yumbo
