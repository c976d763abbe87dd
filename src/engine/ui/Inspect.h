// What the canvases show and offer right now, for the driver and for tests. Lists run from back to front.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace yumbo::ui {

class TextField;

struct ReachableWidget {
    // "<Scope>/<Name>"; the second of a name ends in "#2", and so on. Outside any NameScope, the scope is the
    // canvas's child.
    std::string name;
    // Where a tap reaches it, in pixels from the top left, as RawInput takes it.
    Vec2 point;
    Ref<Node> node;
};

// Which controls count as within reach: those that a tap would work now, or also those that only wait for the player to
// pause a run of quick taps, which a tap reaches but does not work.
enum class Reach { Now, PastAPause };

// The interactable widgets that a tap would reach, found by hit-testing.
std::vector<ReachableWidget> ReachableWidgets(Reach reach = Reach::Now);
std::optional<ReachableWidget> FindReachable(std::string_view name, Reach reach = Reach::Now);
// The enabled text fields among them, in the order that Tab goes through them.
std::vector<TextField*> FieldsInReach();

// Whether a control on the screen is held back for a moment, as one is whose screen is still coming in.
bool IsAnyHeldBack();
// Whether a control on the screen waits for the player to pause a run of quick taps that began before it came in, or
// is still coming in while such a run goes on.
bool IsAnyWaitingForAPause();

// The texts of the labels on the screen, covered or not, without their markup.
std::vector<std::string> VisibleTexts();

// A label on the screen that draws its text as it stands, markup and all, as it does what a player wrote.
struct PlainText {
    std::string label;
    std::string text;
};
std::vector<PlainText> PlainTexts();

// A line for each label on the screen that overflows its rectangle or holds a character that no font has.
std::vector<std::string> LabelProblems();

// A line for each label within the node whose letters lie under something drawn after it, such as a badge or a
// neighbour's picture. What covers it may stand anywhere on the screen.
std::vector<std::string> CoveredLabels(const Node& within);
// A line for each label within the node of which more than that share still reaches the screen through the plain veils
// drawn over it. Pictures are taken to hide nothing, for they may be clear in places.
std::vector<std::string> LabelsShowingThrough(const Node& within, float share);

}  // namespace yumbo::ui
