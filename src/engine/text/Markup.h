// Turns a text with <b>, <color=...> and <size=...> tags into styled characters. Anything else in
// angle brackets is ordinary text, but for <wbr>: in writing without spaces it marks where a line may break, so that
// the words between the marks stay whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace yumbo {

struct StyledCharacter {
    char32_t codePoint;
    FontWeight weight;
    float scale;  // of the style's size
    std::optional<Color> color;
    bool mayBreakBefore = false;  // a <wbr> stands before it
};

// A tag that the markup reads, or a <wbr>: its place in the text, in bytes.
struct Mark {
    std::size_t offset;
    std::size_t length;
};

// The marks that ParseMarkup reads in the text, in order; other text in angle brackets is none.
std::vector<Mark> MarksIn(std::string_view text);

// The text as the markup draws it, but plain: without its marks. For a text of the game that is drawn without markup,
// beside what a player wrote, or that leaves the game: a notification, a message shared.
std::string WithoutMarkup(std::string_view text);

// Arabic-Indic digits come out in their Persian forms while DrawPersianDigits is on.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style);

// How every text draws its Arabic-Indic digits from now on. Only the glyphs change: the texts keep the digits they
// hold.
void DrawPersianDigits(bool persian);
bool DrawsPersianDigits();
// Changes whenever the digits are drawn differently, so that texts set before can be set again.
uint32_t DigitFormsRevision();

}  // namespace yumbo
