/*
 * Builds the tables from which both shapers pick a letter's form. Each source row pairs a letter
 * with its isolated form, Add derives the other forms from that, and FormOf chooses among them by
 * looking at the neighbours.
 */
#include "player/localization/LetterForms.h"

namespace yumbo {
namespace {

struct Letter {
    char32_t ordinary;
    char32_t isolated;
};

constexpr Letter kPersianDualJoining[] = {
    {0x0628, 0xFE8F}, {0x067E, 0xFB56}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D},
    {0x0686, 0xFB7A}, {0x062D, 0xFEA1}, {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5},
    {0x0635, 0xFEB9}, {0x0636, 0xFEBD}, {0x0637, 0xFEC1}, {0x0638, 0xFEC5}, {0x0639, 0xFEC9},
    {0x063A, 0xFECD}, {0x0641, 0xFED1}, {0x0642, 0xFED5}, {0x06A9, 0xFB8E}, {0x06AF, 0xFB92},
    {0x0644, 0xFEDD}, {0x0645, 0xFEE1}, {0x0646, 0xFEE5}, {0x0647, 0xFEE9}, {0x06CC, 0xFBFC}};
constexpr Letter kPersianRightJoining[] = {{0x0627, 0xFE8D}, {0x0622, 0xFE81}, {0x062F, 0xFEA9}, {0x0630, 0xFEAB},
                                           {0x0631, 0xFEAD}, {0x0632, 0xFEAF}, {0x0698, 0xFB8A}, {0x0648, 0xFEED}};
constexpr Letter kArabicDualJoining[] = {{0x064A, 0xFEF1}, {0x0643, 0xFED9}, {0x0626, 0xFE89}};
constexpr Letter kArabicRightJoining[] = {
    {0x0629, 0xFE93}, {0x0649, 0xFEEF}, {0x0624, 0xFE85}, {0x0623, 0xFE83}, {0x0625, 0xFE87}};

}  // namespace

LetterTable LetterTable::Persian() {
    LetterTable table;
    for (auto [ordinary, isolated] : kPersianDualJoining) table.Add(ordinary, isolated, true, ordinary);
    for (auto [ordinary, isolated] : kPersianRightJoining) table.Add(ordinary, isolated, false, ordinary);
    return table;
}

LetterTable LetterTable::PersianAndArabic() {
    LetterTable table = Persian();
    // Here a lone letter becomes its isolated form, while the Persian rows keep the ordinary code
    // point: a lone 0x0643 turns into 0xFED9, but a lone 0x0628 stays.
    for (auto [ordinary, isolated] : kArabicDualJoining) table.Add(ordinary, isolated, true, isolated);
    for (auto [ordinary, isolated] : kArabicRightJoining) table.Add(ordinary, isolated, false, isolated);
    return table;
}

void LetterTable::Add(char32_t letter, char32_t isolated, bool joinsNext, char32_t alone) {
    // A letter that never joins the next one has no initial or medial form, and repeats the other two.
    const char32_t initial = joinsNext ? isolated + 2 : isolated;
    // For 0x0628 with isolated form 0xFE8F this gives final 0xFE90, initial 0xFE91 and medial
    // 0xFE92.
    LetterForms entry{{isolated, isolated + 1, initial, initial + 1}, joinsNext};
    (*this)[isolated] = entry;
    // Changed after the isolated entry is stored, so that one keeps the isolated form for a lone
    // letter.
    entry.forms[0] = alone;
    (*this)[letter] = entry;
}

char32_t LetterTable::FormOf(char32_t prev, char32_t curr, char32_t next) const {
    if (!contains(curr)) return curr;
    // Both sides must allow a join. After alef, which does not join onwards, beh followed by
    // another beh gets 0 + 2, the initial form; between two behs it gets 1 + 2, the medial one.
    const bool joinedBefore = contains(prev) && at(prev).joinsNext;
    const bool joinedAfter = contains(next) && at(next).joinsPrevious;
    return at(curr).forms[(joinedBefore ? 1 : 0) + (joinedAfter ? 2 : 0)];
}

}  // namespace yumbo
