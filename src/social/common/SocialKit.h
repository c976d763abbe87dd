// The pieces that the team and leaderboard layouts share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "look/Text.h"

namespace yumbo::social {

inline constexpr float kRowBadgeSize = 108;

// A player's or team's name: never markup, and cut short where it would break its row.
look::Words NameOf(const std::string& name);

// A component that has a `LayOut` of its own, as an element of a larger layout.
template <class T>
look::Element Part(Ref<T>& part) {
    return look::Element("Part").Do([](Node& node) { LayOut(node.Add<T>()); }).Into(part);
}

// Fills a page of the main menu with a bar of tabs and what stands below it.
look::Element TabbedPage(const look::Element& tabs, const look::Element& body);
// A picture with a heading and a hint below it, over the whole of its parent. It starts hidden.
look::Element EmptyState(std::string sprite, look::Words heading, look::Words hint);
look::Element NoConnectionState();
// A spinner in the middle of its parent. It starts hidden.
look::Element BusyCircle();
// The head of a member's tabs: the team's badge and name, a detail with its icon, and a control at the end.
look::Element TeamBanner(Ref<ui::Image>& badge, Ref<look::Text>& name, std::string detailIcon, Ref<look::Text>& detail,
                         const look::Element& end);
// A caption over a figure, as at the end of a row.
look::Element Figure(look::Words caption, Ref<look::Text>& value, float width = 130);
// The coin of a price, of which one version is shown.
look::Element PriceTag(int coins, Ref<Node>& coin, Ref<Node>& greyCoin);

// Gives a row's card the colour of what is the player's own, or its usual one.
void MarkRow(Node& row, bool isOwn);

// How many of the first places get a medal.
inline constexpr int kMedalCount = 3;

// A medal of the given side with its place written on it in the language's digits, in white outlined in the
// medal's own colour. It is blank until ShowMedal gives it a place.
look::Element Medal(float size);
// `index` counts from 0 and is below kMedalCount.
void ShowMedal(Node& medal, int index);

// A place in a ranking: a medal or a number.
class RankMark {
public:
    look::Element Lay();
    // `index` counts from 0.
    void Show(int index, bool withMedals = true);

private:
    Ref<look::Text> _rank;
    Ref<Node> _medal;
};

// A player's level and, once they play there, their league level.
class LevelFigures {
public:
    look::Element Lay();
    void Show(int level, int league);
    void HideLeague();

private:
    Ref<look::Text> _levelCount;
    Ref<look::Text> _leagueCount;
    Ref<Node> _leagueSection;
};

}  // namespace yumbo::social
