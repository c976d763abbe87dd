/*
 * Collects the marks in the game's texts, each with the character on either side, and looks for
 * the same combinations in labels drawn plain. The constructor and DrawnAsText both go through
 * MarksInContext and Joined, so that their strings can be compared as they are.
 */
#include "drive/GameMarks.h"

#include <fmt/format.h>

#include "engine/core/Device.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "look/Localizer.h"
#include "player/localization/TextFiles.h"

namespace yumbo {
namespace {

// The views point into the text that was searched, which has to outlive them.
struct MarkInContext {
    std::string_view before, mark, after;  // a neighbour is empty at an end, or where a placeholder stands
};

// Where the character that ends at `offset` begins.
size_t StartOfCharacterBefore(std::string_view text, size_t offset) {
    const auto isContinuation = [&text](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    // Steps back one byte, then on over UTF-8 continuation bytes. With a mark at offset 2 behind a
    // two-byte "é", it goes to 1 and then to 0. At offset 0 it stays, and the neighbour comes out
    // empty.
    if (offset > 0) --offset;
    while (offset > 0 && isContinuation(offset)) --offset;
    return offset;
}

std::string_view Neighbour(std::string_view character) {
    return character == "{" || character == "}" ? std::string_view{} : character;
}

std::vector<MarkInContext> MarksInContext(std::string_view text) {
    std::vector<MarkInContext> found;
    for (const Mark& mark : MarksIn(text)) {
        const size_t start = StartOfCharacterBefore(text, mark.offset);
        size_t end = mark.offset + mark.length;
        // Moves the end past one whole character, not one byte. At the end of the text it stays
        // put, which leaves the neighbour empty.
        if (end < text.size()) utf8::Next(text, end);
        found.push_back({Neighbour(text.substr(start, mark.offset - start)), text.substr(mark.offset, mark.length),
                         Neighbour(text.substr(mark.offset + mark.length, end - mark.offset - mark.length))});
    }
    return found;
}

std::string Joined(std::string_view before, std::string_view mark, std::string_view after) {
    return fmt::format("{}{}{}", before, mark, after);
}

}  // namespace

GameMarks::GameMarks() {
    const look::Localizer& localizer = look::CurrentLocalizer();
    for (const Term& term : ReadTextFiles(Device::AssetFolder() / "texts").terms) {
        for (const std::optional<std::string>& text : term.contents) {
            // Passes over languages without a text, and spares texts without marks the shaping.
            if (!text || MarksIn(*text).empty()) continue;
            // Both the written and the shaped form are recorded, so a mark is found whichever of
            // the two a label holds.
            for (const std::string& form : {*text, localizer.Shape(*text)}) {
                // A bare mark tells nothing of where it came from.
                for (const auto& [before, mark, after] : MarksInContext(form)) {
                    if (!before.empty() || !after.empty()) _marksInContext.insert(Joined(before, mark, after));
                }
            }
        }
    }
}

std::vector<std::string> GameMarks::DrawnAsText(const std::vector<ui::PlainText>& labels) const {
    std::vector<std::string> problems;
    for (const auto& [label, text] : labels) {
        // Where a game text has a placeholder beside its mark, the label has the value there.
        const auto isGames = [this](const MarkInContext& each) {
            // With M for a mark, the game text "{0}M!" is recorded as "M!". The label "5M!" is not
            // found whole, but the third lookup leaves out the "5" and finds it.
            return _marksInContext.contains(Joined(each.before, each.mark, each.after)) ||
                   _marksInContext.contains(Joined(each.before, each.mark, {})) ||
                   _marksInContext.contains(Joined({}, each.mark, each.after));
        };
        // One matching mark is enough, so a label gets one line however many it draws.
        if (std::ranges::any_of(MarksInContext(text), isGames))
            problems.push_back(fmt::format("{} draws a mark of a game text as text: {}", label, text));
    }
    return problems;
}

}  // namespace yumbo
