/*
 * Builds one line of a tournament board from look elements: rank, badge, names, reward and score,
 * on a card whose background marks the player's own entry. A missing sprite or team name gives an
 * empty element in its place.
 */
#include "events/tournaments/TournamentRow.h"

#include "engine/ui/Image.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Kit.h"
#include "presentation/api/ISpriteDataBase.h"
#include "social/common/SocialKit.h"

namespace yumbo {

using namespace look;

namespace {

constexpr float kPictureSize = 84;

// The sprite is captured by copy, so the function handed to Do does not depend on the entry
// staying alive.
Element PictureOf(const Sprite& sprite) {
    if (!sprite) return {};
    return Picture().Size(kPictureSize).Do([sprite](Node& node) { node.Require<ui::Image>().SetSprite(sprite); });
}

// Ranks count from 1 but medals from 0, so rank 1 shows medal 0. Other ranks, 0 included, become
// digits in a label as wide as a medal, which keeps the columns aligned.
Element Rank(int rank) {
    if (rank >= 1 && rank <= social::kMedalCount) {
        return social::Medal(kPictureSize).Do([rank](Node& medal) { social::ShowMedal(medal, rank - 1); });
    }
    return Label(Digits(rank)).Width(kPictureSize);
}

}  // namespace

Element TournamentRow(const TournamentEntry& entry) {
    const Element names = Column(
        Label(Plain(entry.name)).FontSize(44).Align(Start).FillWidth(),
        entry.teamName.empty() ? Element() : Caption(Plain(entry.teamName)).FontSize(32).Align(Start).FillWidth());
    const Element reward = entry.reward ? Stack(PictureOf(entry.reward),
                                                Outlined(Digits(entry.rewardAmount)).FontSize(36).On(Bottom, {14, 12}))
                                        : Element();
    const Element score =
        Row(Picture("ui/star").Size(56), Label(Digits(entry.score)).FontSize(44).Grow()).Width(160).Gap(4);
    return Card(Row(Rank(entry.rank), PictureOf(entry.badge), names.Gap(0).Grow(), reward, score)
                    .Gap(kSmallGap)
                    .Height(96))
        .Pad({20, 10, 20, 24})
        .Background(entry.isMine ? "ui/row_green" : "ui/row");
}

}  // namespace yumbo
