/*
 * Walks a line once, shaping letters and collecting everything else in runs that are written
 * backwards. Mirroring the result then sets those runs right again and reverses the letters.
 */
#include "player/localization/LineShaping.h"

#include <algorithm>

namespace yumbo {

std::u32string ShapeInReadingOrder(std::u32string_view line, const ShapingRules& rules) {
    std::u32string shaped;
    std::u32string run;
    bool insideBraces = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        // Comes before the letter test so that letters inside braces stay unshaped. Without a '}'
        // the rest of the line joins the run.
        if (insideBraces || (rules.keepBraces && c == U'{')) {
            run += c;
            insideBraces = c != U'}';
        } else if (rules.isLetter(c)) {
            shaped.append(run.rbegin(), run.rend());
            run.clear();
            // Neighbours come from the unshaped line; 0 at either edge joins nothing.
            shaped += rules.letters.FormOf(i > 0 ? line[i - 1] : 0, c, i + 1 < line.size() ? line[i + 1] : 0);
        } else {
            run += c;
        }
    }
    return shaped.append(run.rbegin(), run.rend());
}

std::u32string ShapeInVisualOrder(std::u32string_view line, const ShapingRules& rules) {
    std::u32string shaped = ShapeInReadingOrder(line, rules);
    std::ranges::reverse(shaped);
    return shaped;
}

std::string ConvertLines(std::string_view text, std::string (*convertLine)(std::string_view)) {
    std::string converted;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        converted += convertLine(text.substr(0, end));
        text.remove_prefix(end);
        // "\r\n" counts as one break, and blank lines between breaks are kept.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
        if (!text.empty()) converted += '\n';
    }
    return converted;
}

}  // namespace yumbo
