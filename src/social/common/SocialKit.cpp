/*
 * Builds the small layout pieces that the team and leaderboard views are put together from, and
 * fills the ones that change. A function that takes a Ref has the made widget written into it
 * through Into, so the Ref is usable only after the layout has been built. RankMark and
 * LevelFigures follow the same order: Lay comes first, and Show then writes into the widgets it
 * left. The empty states and the busy circle start hidden and wait for their owner to show them.
 */
#include "social/common/SocialKit.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/text/Utf8.h"
#include "look/Motions.h"
#include "menu/api/MenuSlots.h"
#include "social/common/SocialServices.h"

namespace yumbo::social {
namespace {

using namespace look;

constexpr size_t kLongestName = 30;
constexpr float kRankSize = 92;
// Against the medal's side: the figure's size, and how far above the picture's middle the face's middle is.
constexpr float kMedalFigure = 0.46f;
constexpr float kMedalFaceRise = 0.06f;
// The rims of the gold, silver and bronze medals.
constexpr std::array<Color, kMedalCount> kMedalRims = {Color::Hex(0xcf8a06), Color::Hex(0x6a739c),
                                                       Color::Hex(0x8f5422)};
constexpr float kFigureCaptionSize = 30;
constexpr float kSecondsPerTurn = 1.2f;
constexpr Color kGreyedOut = Color::Hex(0x8c96c8);

}  // namespace

// Length and cut go by utf8's characters, not bytes, so a letter of several bytes is not split. A
// name of 30 stays whole; one of 31 becomes its first 30 and an ellipsis.
Words NameOf(const std::string& name) {
    return Plain(utf8::Length(name) <= kLongestName ? name : utf8::Substring(name, 0, kLongestName) + "…");
}

Element TabbedPage(const Element& tabs, const Element& body) {
    return Column(tabs, body.FillWidth().Grow()).Gap(kSmallGap).Cover({kGap, kGap, kGap, MenuSlots::kTabOverlap});
}

Element EmptyState(std::string sprite, Words heading, Words hint) {
    return Column(Picture(std::move(sprite)).Height(400), Title(std::move(heading)),
                  Paragraph(std::move(hint)).Tint(kPaleInk).MaxWidth(820))
        .Pad(kMargin)
        .Cover()
        .IgnoresTaps()
        .With<Appear>(0.0f, 0.9f)
        .Hidden();
}

Element NoConnectionState() { return EmptyState("ui/offline", "SocialOffline", "SocialOfflineHint"); }

Element BusyCircle() {
    const auto turn = [](Node& node) {
        node.Add<Animation>().Autoplay(Clip("RotateImage").Spin("", kSecondsPerTurn).Loop());
    };
    return Stack(Picture("ui/circle").Size(220).Tint(kBackdrop), Picture("ui/spinner").Size(150).Do(turn))
        .Named("Busy")
        .On(Middle)
        .IgnoresTaps()
        .Hidden();
}

Element TeamBanner(Ref<ui::Image>& badge, Ref<Text>& name, std::string detailIcon, Ref<Text>& detail,
                   const Element& end) {
    const Element details = Row(Picture(std::move(detailIcon)).Size(40), Caption().Into(detail));
    const Element words = Column(Label().Into(name), details.Gap(kSmallGap).Align(Start));
    return Well(Row(Picture().Size(130).Into(badge), words.Gap(0).Align(Start).Grow(), end)).Pad(kGap, 16);
}

Element Figure(Words caption, Ref<Text>& value, float width) {
    return Column(FigureCaption(std::move(caption)).FontSize(kFigureCaptionSize), Label().Into(value))
        .Gap(0)
        .Width(width);
}

Element PriceTag(int coins, Ref<Node>& coin, Ref<Node>& greyCoin) {
    return Row(Icon("ui/coin").Into(coin), Icon("ui/coin").Tint(kGreyedOut).Into(greyCoin).Hidden(),
               Label(Digits(coins)))
        .Hug()
        .Gap(kSmallGap);
}

void MarkRow(Node& row, bool isOwn) { row.Require<ui::Image>().SetSprite(isOwn ? "ui/row_green" : "ui/row"); }

// The figure scales with the side: at 92 its font size is about 42, its width about 55, and it
// sits about 5.5 above the middle.
Element Medal(float size) {
    return Stack(Picture().Size(size),
                 Outlined().FontSize(size * kMedalFigure).Width(size * 0.6f).On(Middle, {0, size * kMedalFaceRise}))
        .Size(size)
        .Named("Medal");
}

// The checked lookup of the rim throws for an index outside 0 to 2, but only after the sprite has
// been asked for.
void ShowMedal(Node& medal, int index) {
    medal.GetInChildren<ui::Image>()->SetSprite(Service<ISpriteDataBase>().GetLeaderBoardSprite(index));
    Text& place = *medal.GetInChildren<Text>();
    place.SetOutlineColor(kMedalRims.at(static_cast<size_t>(index)));
    place.Set(Digits(index + 1));
}

Element RankMark::Lay() { return Stack(Label().Into(_rank), Medal(kRankSize).Into(_medal)).Size(kRankSize); }

// Number and medal lie on top of each other, so one is emptied or hidden when the other shows:
// index 2 gives the medal with a 3, index 3 the plain figure 4. Without medals, index 0 reads 1.
void RankMark::Show(int index, bool withMedals) {
    const bool hasMedal = withMedals && index < kMedalCount;
    _rank->Set(hasMedal ? Words() : Digits(index + 1));
    _medal->SetActive(hasMedal);
    if (hasMedal) ShowMedal(*_medal, index);
}

Element LevelFigures::Lay() {
    return Row(Amount("ui/trophy", {}, 84).Into(_leagueSection).Into(_leagueCount), Figure("Level", _levelCount, 116))
        .Hug()
        .Gap(kSmallGap);
}

void LevelFigures::Show(int level, int league) {
    _levelCount->Set(Digits(level));
    _leagueCount->Set(Digits(league));
    _leagueSection->SetActive(league > 0);
}

// Show decides the section's visibility anew, so this must come after it to last.
void LevelFigures::HideLeague() { _leagueSection->SetActive(false); }

}  // namespace yumbo::social
