/*
 * Builds the elements of a team's card once and then rewrites their contents for whichever team is
 * shown. Lay binds the references that Show and Clear write through, so it has to come before
 * both.
 */
#include "social/info/TeamCard.h"

#include "social/common/SocialKit.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace look;

Element TeamCard::Lay() {
    // Two to a row leave each caption room to stay legible, "Lives given this week" in any language among them.
    constexpr int kFiguresInARow = 2;
    const auto figure = [](const char* caption, Ref<Text>& value) {
        return Slot(FigureCaption(caption).FontSize(30), Label().Height(60).Into(value)).Gap(0).Pad(14, 12).FillWidth();
    };
    const Element words = Column(Heading().Into(_name),
                                 Paragraph().FontSize(36).Tint(kSoftInk).Align(Start).Height(96).Into(_description));
    // Five figures at two to a row take three rows, with the team type alone in the last.
    return Column(
        Row(Picture().Size(180).Into(_badge), words.Gap(0).Align(Start).Grow()),
        Grid(kFiguresInARow, figure("Member", _members), figure("TeamScore", _teamScore),
             figure("WeeklyHelps", _weeklyHelps), figure("RequiredLevel", _RequireLevel), figure("TeamType", _teamType))
            .Gap(kSmallGap));
}

void TeamCard::Show(const TeamPrimaryData& team) {
    _badge->SetSprite(social::BadgeSprite(team.teamFlagId));
    _name->Set(social::NameOf(team.teamName));
    _description->Set(Plain(team.teamDescription));
    _members->Set(Digits(team.teamMemberCount));
    _teamScore->Set(Digits(team.teamScore));
    _weeklyHelps->Set(Digits(team.teamWeeklyHelps));
    _RequireLevel->Set(Digits(team.teamRequierLevel));
    // Only kOpenTeamType reads as open; any other type is shown as closed.
    _teamType->Set(team.teamType == kOpenTeamType ? "Opening" : "Close");
}

void TeamCard::Clear() {
    _badge->SetSprite(Sprite());
    // The list copies the references, not the texts they refer to, so each Set still reaches the
    // element on the card.
    for (const auto& text : {_name, _description, _members, _teamScore, _weeklyHelps, _RequireLevel, _teamType}) {
        text->Set({});
    }
}

}  // namespace yumbo
