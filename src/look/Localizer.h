// What the widget kit needs to know about the player's language. The game implements it once and hands it to
// SetLocalizer; until then a label shows its key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yumbo::look {

class Localizer {
public:
    virtual ~Localizer() = default;

    // The text of a key in reading order, not yet shaped, so that values can still be put into it.
    virtual std::string TextOf(std::string_view key) const = 0;

    // The text of a count and the noun after it, in reading order, with {0} where the count stands: the form of `key`
    // that the language's plural rules choose for `count`, or else the count, a blank and the key's own text.
    virtual std::string TextOfCount(std::string_view key, int64_t count) const {
        (void)count;
        return "{0} " + TextOf(key);
    }

    // Turns text in reading order into what a left-to-right renderer must draw. Arabic script is shaped in every
    // language, as players' names hold it anywhere; other text and markup tags come back as they are.
    virtual std::string Shape(std::string_view text) const = 0;

    // The same text with its digits in the script of the current language. Markup tags are left alone.
    virtual std::string LocalDigits(std::string_view text) const = 0;

    // What sets thousands apart: 24,680 or 24.680.
    virtual std::string_view ThousandsMark() const { return ","; }

    virtual bool IsRightToLeft() const = 0;

    // Draws the Arabic-Indic digits of every text in their Persian forms, which only the glyphs show.
    virtual bool UsesPersianDigits() const { return false; }
};

// The localizer must also be an Object: the kit keeps a weak reference to it.
void SetLocalizer(Localizer& localizer);

// Has every kit label fetch its text again, every row take the new reading direction, and every text the language's
// shapes of digits.
void NotifyLanguageChanged();

// The localizer that was set, or one that changes nothing.
const Localizer& CurrentLocalizer();

// A count and the noun after it in the form that the language's plural rules choose, as "2 дня" or "6天". The first
// is in reading order with plain digits, to go into another text; the second is shaped and in the language's digits,
// ready for a label.
std::string CountInWords(std::string_view key, int64_t count);
std::string CountForLabel(std::string_view key, int64_t count);

}  // namespace yumbo::look
